// A short complete story for the QA player: two rooms, every kind of line,
// four options (the most the option list holds), a quiz, a sound, room music
// and an end. No map and no minigame.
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

-> bedroom

=== bedroom ===
Morning light falls across the attic floor.
Pimsy: First day. Don't be late, Pimsy. #happy
>>> sound: door
Jory: Morning, neighbour! #surprised
Which snack do you pack?
* Pimsy: An apple.
* Pimsy: A biscuit.
* Pimsy: Some toast.
* Pimsy: Nothing at all.
    Jory: Brave. Very brave. #sad
- Jory: Come on, the bell is about to ring. #happy
~ currentRoom = "Classroom"
~ BackgroundMusicTrack = "Lessons"
>>> changescene: 0
-> classroom

=== classroom ===
Osric: Good morning, class. #neutral
Quiz: What glows on Lantern Night?
* Lanterns.
    Osric: Quite right. #happy
    ~ Smarts = Smarts + 1
* Owls.
    Osric: Not quite. #sad
- Pimsy: That went well. #happy
The bell rings for the end of the day.
-> END
