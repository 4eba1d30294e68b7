// Only values exactly representable in binary, so the text is the same at
// any float width.
VAR f = 1.5
{f + 2.25} {f - 0.25} {f * 2.5} {7.5 % 2} {f * -1} {-f} {0.5 + 0.25 + 0.125}
{f + 1} {3 + 0.5} {10 - 0.5} {f * 4} {9 / 0.5} {1.5 / 0.5}
{f > 1} {f < 1} {f == 1.5} {f != 1.5} {1.5 >= 1.5} {0.75 <= 0.5}
~ f = f + 0.75
{f}
