EXTERNAL multiply(a, b)
EXTERNAL greet(name)
EXTERNAL no_args()
Product: {multiply(6, 7)}.
{greet("Sam")}
Value: {no_args()}
~ temp r = multiply(multiply(2, 3), 4)
Nested: {r}
-> END
=== function multiply(a, b) ===
~ return a * b
=== function greet(name) ===
Hello from the fallback, {name}!
=== function no_args() ===
~ return "fallback"
