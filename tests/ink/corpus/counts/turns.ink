Turns at start: {TURNS()}.
-> loop
=== loop ===
- (top)
Turn {TURNS()}, loop visits {loop}, top {top}.
+ {TURNS() < 4} [Next] -> top
+ [Stop] -> finish
=== finish ===
Final turns {TURNS()}.
-> END
