// Ozenne's story: short, so that the two protagonists' stories can be told apart.
INCLUDE include/world.ink
VAR PLAYER = "Ozenne"

Ozenne: Another day, another book. #calm
-> END
