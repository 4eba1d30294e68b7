Before the knot.
-> part
=== part ===
In the part.
-> DONE
This is never reached.
