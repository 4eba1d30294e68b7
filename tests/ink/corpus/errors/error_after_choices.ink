// An error after choices have been taken: the step after the second choice fails.
VAR s = "x"
* One
- * Two
- Now failing: {s or s}
-> END
