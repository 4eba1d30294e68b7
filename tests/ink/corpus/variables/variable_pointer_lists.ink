LIST state = off, on
VAR s = off
~ flip(s)
{s}
~ flip(s)
{s}
~ temp counts = 0
~ bump(counts)
~ bump(counts)
{counts}
=== function flip(ref x) ===
{ x == off:
  ~ x = on
- else:
  ~ x = off
}
=== function bump(ref n) ===
~ n++
