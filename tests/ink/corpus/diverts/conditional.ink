VAR x = 3
{x > 2: -> big}
Not reached.
=== big ===
Big.
{x > 5: -> huge | -> medium}
=== huge ===
Huge.
-> END
=== medium ===
Medium.
{
  - x == 3: -> three
  - else: -> END
}
=== three ===
Three. {x < 0: -> huge}still here.
-> END
