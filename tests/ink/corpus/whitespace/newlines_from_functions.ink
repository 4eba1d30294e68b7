A {f()} B
{g()}
C {g()} D
E {h()} F
-> END
=== function f() ===
one
two
=== function g() ===
~ return
=== function h() ===
~ temp x = 1
{x}
