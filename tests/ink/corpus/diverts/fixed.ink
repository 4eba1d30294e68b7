Start. -> middle
=== middle ===
The middle -> finish
=== finish ===
and the finish.
-> END
