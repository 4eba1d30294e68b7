// The world variables every fixture story declares: the ones the game observes,
// and the ones it reads for the journal, reputation and rooms.
VAR currentRoom = "Bedroom"
VAR time = "Morning"
VAR day = 1
VAR showMap = false
VAR showMapConfirmation = false
VAR showSpeaker = false
VAR JournalOpen = 0
VAR JournalDetailOpen = 0
VAR JournalCharacter = ""
VAR BackgroundMusicTrack = "MorningTheme"

VAR Smarts = 3
VAR Charm = 2
VAR Fitness = 1
VAR Skills = 4
VAR Luck = 0
VAR Moxie = 5

VAR speaker = ""
VAR speakerMood = ""

VAR OsricReputation = 2
VAR NessaReputation = -1
VAR osricevent = 1
VAR nessaevent = 0
LIST Acquaintances = (Nessa), Osric, Vells

VAR BedroomName = "Your Bedroom"
VAR ClassroomName = "Herbology Classroom"
VAR LibraryName = "The Old Library"
VAR ExteriorName = "School Grounds"

VAR OsricDescription = "Teaches herbology with great patience."
VAR OsricQuote = "Sit down, please."
VAR OsricComments1 = "Keeps mint in his pockets."
VAR OsricComments2 = "Never late."
VAR PimsyDescription = "Always five minutes late."
VAR OzenneDescription = "Reads everything twice."
