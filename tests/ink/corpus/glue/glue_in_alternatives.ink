-> loop
=== loop ===
- (top)
{&Alpha <>|Beta <>|Gamma} rest {top}.
{top < 3: -> top}
-> END
