// A whole day as Pimsy, played from the first room to the end: every directive,
// a quiz, choices, the journal, the map and its confirmation, a minigame, stats.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"

-> bedroom

=== bedroom ===
The alarm rings. #morning
Pimsy: Five more minutes... #sleepy #neutral #mood: tired
>>> sound: Alarm
>>> show: Lamp
~ speaker = "Nessa"
~ speakerMood = "cheerful"
>>> showactor: whoever
Nessa: Up you get, it's the herb quiz today! #cheerful
~ Smarts = 5
Quiz: Which herb cures a cough?
* Mint.
    Nessa: Right! #happy
    ~ Charm = Charm + 1
* Nettle.
    Nessa: Ouch, no. #worried
    ~ Charm = Charm - 1
- >>> hideactor: Nessa
~ currentRoom = "Classroom"
~ time = "Afternoon"
>>> changescene: 0
-> classroom

=== classroom ===
~ Acquaintances += Osric
~ OsricReputation = OsricReputation + 1
Osric: Sit down, please. #neutral
Pimsy: Sorry, sir! #embarrassed #stern #mood: sheepish
>>> showjournal
Osric: Now, take out your notebooks. #neutral
* Pimsy: Write neatly.
    ~ Skills = Skills + 1
* Pimsy: Doodle a frog.
    ~ Moxie = Moxie + 1
- ~ JournalOpen = 1
Osric: Look me up in your journal if you must. #neutral
~ JournalCharacter = "Osric"
~ JournalDetailOpen = 1
Osric: That is my page. #proud
~ JournalDetailOpen = 0
~ JournalOpen = 0
The lesson drags on.
~ time = "Evening"
~ showMap = true
~ currentRoom = "Exterior"
>>> changescene: 1
The grounds stretch out under the evening sky.
-> DONE

=== LibraryMap ===
~ showMapConfirmation = true
Head to the library?
* [Yes]
    Off to the library.
    ~ showMapConfirmation = false
    ~ showMap = false
    ~ currentRoom = "Library"
    >>> changescene: 1
    -> library
* [No]
    Not now.
    ~ showMapConfirmation = false
    -> DONE

=== library ===
Vells: Shh! This is a library. #stern
>>> playminigame: Fizzlepop
Vells: Not bad, for a beginner. #impressed
~ Luck = Luck + 2
~ day = 2
~ time = "Night"
Pimsy: What a day. #tired
>>> hide: Lamp
-> END
