VAR picks = 0
-> menu
=== menu ===
- (top)
+ [Pick]
  ~ picks++
  Picked {picks}.
+ {picks >= 2} [Leave] -> END
- -> top
