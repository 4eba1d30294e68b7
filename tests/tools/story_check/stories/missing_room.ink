INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
~ currentRoom = "Moonbase"
>>> changescene: 0
The stars are close.
-> END
