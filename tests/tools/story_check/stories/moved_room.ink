// The room comes through a parameter: only playing the story shows it.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
-> go("Attic") ->
Dust everywhere.
-> END
=== go(room)
~ currentRoom = room
>>> changescene: 1
->->
