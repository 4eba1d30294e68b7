VAR n = 0
-> loop
=== loop ===
- (top)
~ n++
{n} {&{n > 2: big|small}|neutral} {~{n}|{n * 10}|-{n}}
{top < 6: -> top}
-> END
