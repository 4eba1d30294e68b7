// The story's music function knows the study but not the hall it moves to.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
-> corridor
=== function room_music(room) ===
{ room:
- "Study": ~ return "Lessons"
}
~ return "Daybreak"
=== corridor
~ currentRoom = "Hall"
~ BackgroundMusicTrack = room_music("Hall")
>>> changescene: 0
The hall is cold.
-> END
