VAR seen = 0
-> loop
=== loop ===
~ seen++
Loop {loop} seen {seen}
{seen < 4: -> loop}
Done: {loop} {done_knot}
-> done_knot
=== done_knot ===
In done {done_knot}.
-> END
