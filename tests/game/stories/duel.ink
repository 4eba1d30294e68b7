// The card duel from a story that wants its result.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"
VAR FizzlepopResult = "unknown"

Tavish deals the cards.
>>> playminigame: fizzlepop
The last card lands.
The duel was {FizzlepopResult}.
-> DONE
