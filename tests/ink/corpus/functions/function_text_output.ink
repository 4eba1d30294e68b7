Before {describe(3)} after.
{describe(1)}
Line <>{describe(2)}<> glued.
~ describe(0)
End.
=== function describe(n) ===
{ n:
- 0: none
- 1: one
- 2: a pair
- else: {n} things
}
