// An endless sticky loop: play stops through --max-choices.
VAR n = 0
- (top)
~ n++
Round {n}.
+ [Again {n}] -> top
+ [Also again] -> top
