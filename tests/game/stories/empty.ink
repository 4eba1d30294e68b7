// A story that ends before its first line.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"
-> END
