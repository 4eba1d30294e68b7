VAR showMap = 0
VAR showMapConfirmation = 0
VAR showSpeaker = 0
VAR JournalOpen = 0
VAR JournalDetailOpen = 0
