// No passage for the beach and no way outside.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
The bell rings.
-> END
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

