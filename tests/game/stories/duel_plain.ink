// The card duel from a story that declares no result variable.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"

Tavish deals the cards.
>>> playminigame: fizzlepop
The last card lands.
The duel is over.
-> DONE
