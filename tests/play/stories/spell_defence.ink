// The spell defence launched from a story for the QA player: the story declares
// HexblastScore and reads it back when the minigame hands play back.
VAR PLAYER = "Pimsy"
VAR currentRoom = "Bedroom"
VAR time = "Morning"
VAR day = 1
VAR showMap = false
VAR showMapConfirmation = false
VAR showSpeaker = false
VAR JournalOpen = 0
VAR JournalDetailOpen = 0
VAR JournalCharacter = ""
VAR BackgroundMusicTrack = "Daybreak"
VAR Smarts = 1
VAR Charm = 1
VAR Fitness = 1
VAR Skills = 1
VAR Luck = 1
VAR Moxie = 1
VAR speaker = ""
VAR speakerMood = ""
VAR JoryReputation = 0
VAR BedroomName = "Attic"
VAR ClassroomName = "Lecture Hall"
VAR HexblastScore = -1

Comets over the school tonight!
>>> playminigame: hexblast
Narrator: You scored {HexblastScore}.
-> END
