VAR d = -> one
{d == -> one} {d != -> two} {d == -> two}
-> d
=== one ===
One.
~ d = -> two
-> d
=== two ===
Two: {d}.
-> END
