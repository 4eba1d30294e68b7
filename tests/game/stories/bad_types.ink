// Declares every observed variable, but "showMap" as text and "showMapConfirmation"
// as a number with a fraction: the game needs integers there.
VAR currentRoom = "Bedroom"
VAR time = "Morning"
VAR day = 1
VAR showMap = "no"
VAR showMapConfirmation = 0.5
VAR showSpeaker = false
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
-> DONE

=== flip ===
~ showMap = "yes"
The map?
-> DONE
