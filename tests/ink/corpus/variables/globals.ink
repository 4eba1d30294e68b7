VAR knowledge = 0
VAR name = "Fogg"
VAR rich = true
VAR ratio = 1.5
VAR target = -> there
Name {name}, knowledge {knowledge}, rich {rich}, ratio {ratio}.
~ knowledge = knowledge + 2
~ name = name + " & Passepartout"
~ rich = not rich
~ ratio = ratio * 2
Name {name}, knowledge {knowledge}, rich {rich}, ratio {ratio}.
-> target
=== there ===
~ knowledge += 5
~ knowledge -= 1
~ knowledge++
~ knowledge--
There: {knowledge}.
-> END
