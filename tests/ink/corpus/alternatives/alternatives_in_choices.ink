-> k
=== k ===
- (top)
+ [{Open|Try|Force} the door {top}] {Creak|Bang|Nothing}.
+ {top > 2} [Stop] -> END
- -> top
