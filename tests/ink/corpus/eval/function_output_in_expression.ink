~ temp x = noisy(2)
Line after, x={x}.
Inline {noisy(3)} done.
~ noisy(4)
End.
=== function noisy(n) ===
Noise {n}.
~ return n * 10
