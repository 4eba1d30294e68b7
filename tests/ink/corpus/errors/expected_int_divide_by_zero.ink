// Integer division by zero is a story error in inkle's own runtime (inkjs
// prints Infinity), so this story is checked against a committed expected
// transcript.
VAR zero = 0
Before.
{10 / zero}
After.
-> END
