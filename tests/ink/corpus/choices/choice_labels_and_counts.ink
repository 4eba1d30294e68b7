-> k
=== k ===
- (top)
* (a) [A] A{a}
* (b) [B] B{b}
+ (c) [C] C{c}
- {a} {b} {c} {top}
{top < 4: -> top}
-> END
