VAR mood = "happy"
VAR n = 3
Line. #mood:{mood}
Count tag. #count_{n} #sum_{n + 1}
Alternating. #{&red|blue}
~ mood = "sad"
Again. #mood:{mood} #{n > 2:big|small}
-> loop
=== loop ===
- (top)
Cycle {top}. #c{&1|2|3}
{top < 3: -> top}
-> END
