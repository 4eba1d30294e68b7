// A short day for stepping back and forward: a prop, a character and their
// expressions, a choice (one option breaks the story), a scene change with new
// music, a journal page that the characters talk over, and the grounds' map
// with the workshop to go to.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"
VAR zero = 0
VAR quenbyevent = 0
VAR WorkshopName = "The Workshop"

-> bedroom

=== bedroom ===
The alarm rings.
>>> show: lantern
~ speaker = "Jory"
~ speakerMood = "cheerful"
>>> showactor: whoever
Jory: Morning! #cheerful
* Pimsy: Coming.
    Jory: Good. #happy
* Pimsy: Break something.
    ~ temp broken = 1 / zero
    Jory: Never shown. #happy
- >>> hideactor: Nessa
~ currentRoom = "Classroom"
~ BackgroundMusicTrack = "AfternoonTheme"
>>> changescene: 0
-> classroom

=== classroom ===
Osric: Sit down, please. #stern
~ JournalOpen = 1
Osric: Look me up in your journal. #neutral
~ JournalOpen = 0
The lesson drags on.
~ BackgroundMusicTrack = "EveningTheme"
~ showMap = true
~ currentRoom = "Exterior"
>>> changescene: 0
Passed over while the map is up.
-> DONE

=== WorkshopMap ===
~ showMapConfirmation = true
Head to the workshop?
* [Yes]
    Off to the workshop.
    ~ showMapConfirmation = false
    ~ showMap = false
    ~ currentRoom = "Workshop"
    >>> changescene: 0
    Nessa: Mind the sparks. #happy
    -> END
* [No]
    Not now.
    ~ showMapConfirmation = false
    -> DONE
