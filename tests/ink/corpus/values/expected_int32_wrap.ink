// Integers are 32-bit and wrap as in inkle's own runtime (inkjs uses doubles),
// so this story is checked against a committed expected transcript.
VAR big = 2147483647
{big + 1}
{-2147483647 - 2}
{65536 * 65536}
{big * 2}
~ big++
{big}
{2147483647 + 2147483647}
