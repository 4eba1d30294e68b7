~ temp a = add(2, 3)
Sum {a}, product {mul(4, 5)}, nested {add(mul(2, 3), add(1, 1))}.
{say_hi()} and {nothing()}end.
{double(double(double(1)))}
=== function add(x, y) ===
~ return x + y
=== function mul(x, y) ===
~ return x * y
=== function say_hi() ===
Hi
=== function nothing() ===
~ return
=== function double(x) ===
~ return x * 2
