-> loop
=== loop ===
- (top)
Seq: {one|two|three}. Stop: {stopping:a|b}. Once: {!x|y}. Cycle: {&p|q|r}. Empty: {|e1|}.
Named once: {once: o1|o2}. Named cycle: {cycle: c1|c2}.
{top < 5: -> top}
-> END
