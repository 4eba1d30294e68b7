// A short story for the QA player through the card duel and back: it declares
// FizzlepopResult, so the line after the duel answers what really happened.
VAR PLAYER = "Pimsy"
VAR currentRoom = "RecRoom"
VAR time = "Evening"
VAR day = 1
VAR showMap = false
VAR showMapConfirmation = false
VAR showSpeaker = false
VAR JournalOpen = 0
VAR JournalDetailOpen = 0
VAR JournalCharacter = ""
VAR BackgroundMusicTrack = "Hearth"
VAR Smarts = 1
VAR Charm = 1
VAR Fitness = 1
VAR Skills = 1
VAR Luck = 1
VAR Moxie = 1
VAR speaker = ""
VAR speakerMood = ""
VAR TavishReputation = 0
VAR RecRoomName = "Recreation Room"
VAR FizzlepopResult = ""

-> rec_room

=== rec_room ===
The fire crackles in the recreation room.
Tavish: A game of cards, Pimsy? Eight rounds. #happy
>>> playminigame: fizzlepop
The last card lands face up on the table.
{ FizzlepopResult:
- "won": Tavish: You won. I want a rematch. #angry
- "lost": Tavish: As I expected. #happy
- "drawn": Tavish: A draw. How dull. #neutral
- else: Tavish: So... how did it go? #neutral
}
The evening goes on.
-> END
