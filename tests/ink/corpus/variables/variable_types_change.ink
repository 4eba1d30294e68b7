VAR v = 1
{v}
~ v = "now a string"
{v}
~ v = 2.5
{v}
~ v = true
{v}
~ v = -> somewhere
{v}
-> END
=== somewhere ===
-> END
