-> loop
=== loop ===
- (top)
{->a|->b|->c}
=== a ===
A. -> loop.top
=== b ===
B. -> loop.top
=== c ===
C.
-> END
