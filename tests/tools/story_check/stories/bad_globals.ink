// A flag declared as text, and a flag left out.
INCLUDE include/base.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
VAR showMap = "open"
VAR showMapConfirmation = 0
VAR showSpeaker = 0
VAR JournalDetailOpen = 0
The bell rings.
-> END
