// The spell defence's score comes back to a story that declares HexblastScore.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"
VAR HexblastScore = -1

Ready for the comets.
>>> playminigame: hexblast
Narrator: You scored {HexblastScore}.
-> DONE
