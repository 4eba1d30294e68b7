One.


Two after blanks.
~ temp x = 0

Three.
{x > 1: Hidden.}
Four.
{x == 0:<>}
Five.
-> END
