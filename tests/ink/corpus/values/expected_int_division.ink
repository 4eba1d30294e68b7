// Integer division truncates toward zero, as in inkle's own runtime (inkjs
// floors), so this story is checked against a committed expected transcript.
{-7 / 2} {7 / -2} {-7 / -2} {7 / 2} {-1 / 3} {-9 / 4}
~ temp x = -15
{x / 4} {x / -4} {(x + 1) / 2}
