~ temp a = 3
~ temp b = a * 2
A {a} B {b}
-> knot(a)
=== knot(p) ===
~ temp local = p + 100
Local {local}, p {p}.
~ p = 7
Reassigned p {p}.
-> stitch_test
= stitch_test
~ temp inner = 1
{inner}
-> END
