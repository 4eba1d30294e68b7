Line.
<>
Glued to nothing?
~ temp x = 1
<>after logic
-> END
