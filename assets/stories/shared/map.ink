// Free time. The story opens the school map and waits; the map sends the
// story to a place's confirmation passage ("{Place}Map"), whose choices either
// travel there or go back to waiting. Going outside comes through map.exterior.

=== open_map ===
~ showMapConfirmation = 0
~ currentRoom = "Interior"
~ BackgroundMusicTrack = room_music("Interior")
~ showMap = 1
>>> changescene: 0
-> DONE

=== map ===
= exterior
~ showMapConfirmation = 0
~ currentRoom = "Exterior"
~ BackgroundMusicTrack = room_music("Exterior")
>>> changescene: 0
-> DONE

= interior
~ showMapConfirmation = 0
~ currentRoom = "Interior"
~ BackgroundMusicTrack = room_music("Interior")
>>> changescene: 0
-> DONE

// Back to the map without going anywhere.
= wait
~ showMapConfirmation = 0
-> DONE

=== function part_of_day() ===
{ time == "Afternoon":
    ~ return "afternoon"
}
~ return "evening"

// Leaves the map for a room and plays what happens there.
=== travel(room) ===
~ showMapConfirmation = 0
~ showMap = 0
-> go(room, 1) ->
-> visit(room)

// ---- Interior ----

=== CourtyardMap ===
Spend the {part_of_day()} in the courtyard?
+ Go to the courtyard
    -> travel("Courtyard")
+ Stay on the map
    -> map.wait

=== ExerciseRoomMap ===
Work up a sweat in the exercise room?
+ Go to the exercise room
    -> travel("ExerciseRoom")
+ Stay on the map
    -> map.wait

=== TeacherOfficeMap ===
Knock on the staff office door?
+ Go to the staff office
    -> travel("TeacherOffice")
+ Stay on the map
    -> map.wait

=== InfirmaryMap ===
Look in on the infirmary?
+ Go to the infirmary
    -> travel("Infirmary")
+ Stay on the map
    -> map.wait

=== KitchenMap ===
Sneak into the kitchen?
+ Go to the kitchen
    -> travel("Kitchen")
+ Stay on the map
    -> map.wait

=== LibraryMap ===
Spend the {part_of_day()} in the library?
+ Go to the library
    -> travel("Library")
+ Stay on the map
    -> map.wait

=== RecRoomMap ===
Drop by the rec room?
+ Go to the rec room
    -> travel("RecRoom")
+ Stay on the map
    -> map.wait

=== StoreMap ===
Browse the school store?
+ Go to the store
    -> travel("Store")
+ Stay on the map
    -> map.wait

=== TowerGardenMap ===
Climb up to the tower garden?
+ Go to the tower garden
    -> travel("TowerGarden")
+ Stay on the map
    -> map.wait

=== WineCellarMap ===
The cellar door is locked, and somebody has painted NO on it.
+ Back to the map
    -> map.wait

// ---- Exterior ----

=== WorkshopMap ===
Head over to the workshop?
+ Go to the workshop
    -> travel("Workshop")
+ Stay on the map
    -> map.wait

=== PracticeFieldMap ===
Jog out to the practice field?
+ Go to the practice field
    -> travel("PracticeField")
+ Stay on the map
    -> map.wait

=== FestivalGroundsMap ===
The festival grounds are roped off until Lantern Night.
+ Back to the map
    -> map.wait

=== HerbGardenMap ===
Wander down to the herb garden?
+ Go to the herb garden
    -> travel("HerbGarden")
+ Stay on the map
    -> map.wait

=== OverlookMap ===
Walk up to the overlook?
+ Go to the overlook
    -> travel("Overlook")
+ Stay on the map
    -> map.wait

=== BeachMap ===
The cliff path to the beach is closed after the landslide.
+ Back to the map
    -> map.wait

// After a visit the clock moves on: dinner follows the afternoon, night
// follows the evening. Each protagonist's story provides dinner and night.
=== resume ===
{ time == "Afternoon":
    ~ clock("Dinnertime")
    -> dinner
}
~ clock("Night")
-> night
