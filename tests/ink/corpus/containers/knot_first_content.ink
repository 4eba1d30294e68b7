-> train
=== train ===
Knot content before its stitches.
-> carriage
= carriage
In the carriage.
-> END
= unused
Never.
-> END
