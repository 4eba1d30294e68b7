Start: {two_lines()} end.
{two_lines()}
Tail
-> END
=== function two_lines() ===
first
second
