// The state the game watches and reads. Flags the game treats as booleans
// are kept as the integers 0 and 1, which is how the game reads and writes them.

// Where the player is and when.
VAR currentRoom = "Bedroom"
VAR time = "Morning"
VAR day = 1

// Map and journal switches.
VAR showMap = 0
VAR showMapConfirmation = 0
VAR JournalOpen = 0
VAR JournalDetailOpen = 0
VAR JournalCharacter = ""

// The character on stage that the game shows or hides with showSpeaker.
VAR showSpeaker = 0
VAR speaker = ""
VAR speakerMood = "neutral"

VAR BackgroundMusicTrack = "Daybreak"

// Which ending the player reached; set just before the story ends.
VAR ending = ""

// Bought a sky lantern at the store.
VAR boughtLantern = 0

// Nights the player slipped out after curfew.
VAR curfewBreaks = 0

// How the protagonist began her first morning (her story sets it), which the
// raven remembers at breakfast on the second day.
VAR morningHabit = ""

// Pimsy bet her sea glass in the rec room, as her mother told her not to.
VAR betSeaGlass = 0

// Whose name the player wrote on their lantern ("" until Lantern Night).
VAR lanternFor = ""

// Whom the player has met. Item names are the cast's story names.
LIST Acquaintances = Osric, Vells, Ferrin, Amsel, Lumo, Nessa, Jory, Quenby, Tavish, Elowen

// Standing with each member of the cast.
VAR OsricReputation = 0
VAR VellsReputation = 0
VAR FerrinReputation = 0
VAR AmselReputation = 0
VAR LumoReputation = 0
VAR NessaReputation = 0
VAR JoryReputation = 0
VAR QuenbyReputation = 0
VAR TavishReputation = 0
VAR ElowenReputation = 0

// How far each thread has gone. The maps read some of these: Nessa's
// project moves between workshop (even) and library (odd), Quenby's training
// ends on the practice field and continues in the infirmary, Lumo opens the
// tower garden to close friends, and a trip to the store unlocks the kitchen.
VAR osricevent = 0
VAR vellsevent = 0
VAR ferrinevent = 0
VAR amselevent = 0
VAR lumoevent = 0
VAR nessaevent = 0
VAR joryevent = 0
VAR quenbyevent = 0
VAR tavishevent = 0
VAR elowenevent = 0
VAR storeevent = 0

// Which scene of a thread plays next. The counters above are read by the maps
// and raised by many scenes; these move only with their own thread, so a
// thread never skips its opening scene or plays one twice.
VAR towerStep = 0
VAR recStep = 0
VAR overlookStep = 0
VAR courtStep = 0
VAR herbStep = 0
VAR vellsStep = 0
VAR fieldStep = 0

// What happened, for the scenes that remember it later.
VAR boughtSugar = 0
VAR biscuitsWon = 0
VAR caughtTavish = 0
VAR waterTip = 0
VAR quenbyHurt = 0
VAR quenbyBrave = 0
VAR quenbyCoach = 0
VAR nessaMillion = 0
VAR nessaLaunch = 0
VAR springFixed = 0
VAR joryTutored = 0
VAR toldOsric = ""

// Set by the game when a minigame ends: the card duel's outcome ("won",
// "lost" or "drawn") and the spell defence's points.
VAR FizzlepopResult = ""
VAR HexblastScore = 0

// Rooms as the player sees them named.
VAR BedroomName = "Dormitory"
VAR ClassroomName = "Lecture Hall"
VAR DiningHallName = "Dining Hall"
VAR CourtyardName = "Courtyard"
VAR ExerciseRoomName = "Exercise Room"
VAR TeacherOfficeName = "Staff Office"
VAR InfirmaryName = "Infirmary"
VAR KitchenName = "Kitchen"
VAR LibraryName = "Library"
VAR RecRoomName = "Rec Room"
VAR StoreName = "School Store"
VAR TowerGardenName = "Tower Garden"
VAR WineCellarName = "Cellar"
VAR WorkshopName = "Workshop"
VAR PracticeFieldName = "Practice Field"
VAR FestivalGroundsName = "Festival Grounds"
VAR HerbGardenName = "Herb Garden"
VAR OverlookName = "Overlook"
VAR BeachName = "Beach"
VAR InteriorName = "School Map"
VAR ExteriorName = "Grounds Map"

// What plays in each room. The dormitory changes with the hour.
=== function room_music(room) ===
{ room:
- "Bedroom":
    { time == "Night" || time == "Evening":
        ~ return "Nightfall"
    }
    ~ return "Daybreak"
- "Classroom":       ~ return "Lessons"
- "Library":         ~ return "Lessons"
- "TeacherOffice":   ~ return "Lessons"
- "DiningHall":      ~ return "Hearth"
- "Kitchen":         ~ return "Hearth"
- "RecRoom":         ~ return "Hearth"
- "Courtyard":       ~ return "Greenery"
- "HerbGarden":      ~ return "Greenery"
- "Overlook":        ~ return "Greenery"
- "TowerGarden":     ~ return "Nightfall"
- "PracticeField":   ~ return "Hustle"
- "ExerciseRoom":    ~ return "Hustle"
- "Workshop":        ~ return "Tinkering"
- "Store":           ~ return "Tinkering"
- "Infirmary":       ~ return "Stillness"
- "FestivalGrounds": ~ return "Lanterns"
- "Interior":        ~ return "Wander"
- "Exterior":        ~ return "Wander"
}
~ return "Daybreak"

// Moves the player to a room; a loading screen is shown when loading > 0.
// The line after the call is shown once the room has loaded, so callers put
// narration there before bringing anyone on stage.
=== go(room, loading) ===
{ currentRoom != room:
    ~ showSpeaker = 0
    ~ currentRoom = room
    ~ BackgroundMusicTrack = room_music(room)
    >>> changescene: {loading}
}
->->

// Brings a character on stage with a mood and makes them the current speaker.
=== enter(who, mood) ===
~ speaker = who
~ speakerMood = mood
~ showSpeaker = 1
>>> showactor: {who}
->->

// Takes a character off stage.
=== leave(who) ===
>>> hideactor: {who}
{ speaker == who:
    ~ showSpeaker = 0
}
->->

// First meeting: the character joins the journal's indexes.
=== function meet(who) ===
~ Acquaintances += who

=== function clock(t) ===
~ time = t
~ BackgroundMusicTrack = room_music(currentRoom)
