// Lacks "showSpeaker", which the game observes: loading it must fail.
VAR currentRoom = "Bedroom"
VAR time = "Morning"
VAR day = 1
VAR showMap = false
VAR showMapConfirmation = false
VAR JournalOpen = 0
VAR JournalDetailOpen = 0
VAR BackgroundMusicTrack = "MorningTheme"
VAR Smarts = 0
VAR Charm = 0
VAR Fitness = 0
VAR Skills = 0
VAR Luck = 0
VAR Moxie = 0
Hello.
-> END
