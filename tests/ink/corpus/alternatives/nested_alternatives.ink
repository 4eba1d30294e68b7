-> loop
=== loop ===
- (top)
{a|{b1|b2}|{&c1|c2}} / {&x {1|2}|y}
{top < 5: -> top}
-> END
