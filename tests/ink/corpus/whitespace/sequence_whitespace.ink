-> loop
=== loop ===
- (top)
[{|a|b c}] [{ x | y }] [{&  p|q  }]
{top < 3: -> top}
-> END
