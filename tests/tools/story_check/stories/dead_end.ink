INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
-> hallway
=== hallway
The corridor just stops, and so does the story.
-> DONE
