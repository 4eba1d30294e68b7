Before {f()} after.
{g()}
-> END
=== function f() ===
inside #from_f
=== function g() ===
~ return "value"
