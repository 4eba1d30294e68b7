// A story that plays the spell defence without asking for its score.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"

Ready for the comets.
>>> playminigame: hexblast
Narrator: Back from the battlements.
-> DONE
