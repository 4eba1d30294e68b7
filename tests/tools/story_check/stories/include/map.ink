// A confirmation passage for every place of both maps, and the way outside.
=== CourtyardMap ===
You stay where you are.
-> END

=== ExerciseRoomMap ===
You stay where you are.
-> END

=== TeacherOfficeMap ===
You stay where you are.
-> END

=== InfirmaryMap ===
You stay where you are.
-> END

=== KitchenMap ===
You stay where you are.
-> END

=== LibraryMap ===
You stay where you are.
-> END

=== RecRoomMap ===
You stay where you are.
-> END

=== StoreMap ===
You stay where you are.
-> END

=== TowerGardenMap ===
You stay where you are.
-> END

=== WineCellarMap ===
You stay where you are.
-> END

=== WorkshopMap ===
You stay where you are.
-> END

=== PracticeFieldMap ===
You stay where you are.
-> END

=== FestivalGroundsMap ===
You stay where you are.
-> END

=== HerbGardenMap ===
You stay where you are.
-> END

=== OverlookMap ===
You stay where you are.
-> END

=== BeachMap ===
You stay where you are.
-> END

=== map ===
-> DONE
= exterior
The air outside is cold.
-> END
