// Floats are 32-bit and print as the shortest text that reads back to the
// same 32-bit value, as in inkle's own runtime (inkjs prints doubles), so this
// story is checked against a committed expected transcript.
{0.1 + 0.2}
{1 / 3.5}
{FLOAT(2) / 3}
{1.1 * 1.1}
{0.1 * 3}
{FLOAT(10) / 3}
{100.7 - 100}
{2.2 + 1.1}
~ temp f = 0.1
~ f = f + 0.1
~ f = f + 0.1
{f}
