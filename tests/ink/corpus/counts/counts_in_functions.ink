-> a
=== a ===
{visits()} {a} {b}
-> b
=== b ===
{visits()} {a} {b}
{TURNS_SINCE(-> a)}
-> END
=== function visits() ===
~ return a + b
