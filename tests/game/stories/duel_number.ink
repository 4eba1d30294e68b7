// The card duel from a story whose result variable holds a number, not a text.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"
VAR FizzlepopResult = 7

Tavish deals the cards.
>>> playminigame: fizzlepop
The last card lands.
The duel gave {FizzlepopResult}.
-> DONE
