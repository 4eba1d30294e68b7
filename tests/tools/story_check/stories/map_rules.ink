// A first-year's evening on the map: the store (open on later afternoons) is
// never offered in this story; the courtyard is shut to first-years by design.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
VAR ending = ""
~ time = "Evening"
~ currentRoom = "Interior"
~ showMap = 1
-> DONE
=== ExerciseRoomMap ===
You stretch.
~ ending = "fit"
-> END
=== StoreMap ===
The shelves are full.
-> END
=== CourtyardMap ===
The fountain splashes.
-> END
=== far_away
~ ending = "lost"
-> END
