// A knot with no -> END or -> DONE at its end: the flow runs out, which is a
// story error.
-> k
=== k ===
First line.
Second line.
