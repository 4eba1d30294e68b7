-> a
=== a ===
A {f(1)}
-> b ->
A after tunnel {f(2)}
-> END
=== b ===
B {g(3)}
->->
=== function f(n) ===
~ return g(n) + 1
=== function g(n) ===
~ return n * 100
