// One knot per rule of the story driver; tests jump to a knot and continue.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"

Ready.
-> DONE

=== three_directives ===
>>> sound: Bell
>>> SHOW: Lamp
>>> hideactor: Osric
Osric: Done. #neutral
-> DONE

=== unknown_directive ===
>>> dance: now
>>> showjournal:
Nessa: Still here. #happy
-> DONE

=== kinds ===
Plain narration. #calm
Narrator: Said plainly.
Ozenne: Me, myself. #proud #stern #mood: smug
Osric:   Padded out.   #stern
narrator: Who am I?
-> DONE

=== quiz ===
Quiz: Which herb cures a cough?
* Mint.
    Nessa: Right! #happy
* Nettle.
    Nessa: Ouch. #worried
- Nessa: Next question. #neutral
-> DONE

=== quiz_then_line ===
Quiz: Pick a colour.
The choices come after this line.
* Red.
* Blue.
- -> DONE

=== choices ===
Osric: Pick one. #neutral
* Pimsy: The first.
    Osric: First it is. #happy
* Pimsy: The second.
    Osric: Second, then. #happy
- -> DONE

=== five_choices ===
Osric: Who do you trust? #neutral
* Pimsy: Nessa.
* Pimsy: Tavish.
* Pimsy: Elowen.
* Pimsy: My mother.
* Pimsy: Myself.
- -> DONE

=== scene_plain ===
~ currentRoom = "Classroom"
>>> changescene: 0
Osric: Welcome to class. #neutral
-> DONE

=== scene_loading ===
~ currentRoom = "Library"
>>> changescene: 3
Vells: Quiet, please. #stern
-> DONE

=== player_line ===
Pimsy: Off I go. #happy
-> DONE

=== scene_same_room ===
>>> changescene: 0
The room stays as it was.
Shown on the next request.
-> DONE

=== show_actor ===
~ speaker = "Osric"
~ speakerMood = "stern"
>>> showactor: nessa
Osric: Hm. #stern
-> DONE

=== speaker_flag ===
~ speaker = "Nessa"
~ speakerMood = "happy"
~ showSpeaker = true
Nessa: Hello! #happy
~ showSpeaker = false
Nessa left.
-> DONE

=== minigame ===
>>> playminigame: FIZZLEPOP
Vells: Well played. #impressed
-> DONE

=== minigame_unknown ===
>>> playminigame: chess
Nobody plays chess here.
-> DONE

=== journal ===
>>> showjournal
Osric: Back already? #neutral
-> DONE

=== journal_vars ===
~ JournalOpen = 1
Osric: You may read about me. #neutral
~ JournalCharacter = "Osric"
~ JournalDetailOpen = 1
Pimsy: Reading. #curious
~ JournalDetailOpen = 0
~ JournalOpen = 0
Osric: Done reading? #neutral
-> DONE

=== map_open ===
~ showMap = true
~ currentRoom = "Exterior"
>>> changescene: 0
The map is open; this line is passed over.
>>> sound: Wind
This line is passed over too.
-> DONE

=== map_confirm ===
~ showMapConfirmation = true
Head to the library?
* [Yes]
    Off we go.
    ~ showMapConfirmation = false
    ~ showMap = false
    ~ currentRoom = "Library"
    >>> changescene: 0
    Vells: Shh! #stern
    -> DONE
* [No]
    Not now.
    ~ showMapConfirmation = false
    -> DONE

=== stats ===
~ Smarts = 5
Nessa: Clever! #happy
~ Smarts = 4
Nessa: Less clever. #worried
-> DONE

=== skip_to_choice ===
First line.
>>> sound: Swoosh
Osric: Second line. #neutral
Quiz: Pop quiz!
Third line.
* Onward.
    Onward we go.
* Backward.
    Backward we go.
- -> DONE

=== skip_over_scene ===
Before the change.
~ currentRoom = "Classroom"
>>> changescene: 1
Osric: After the change. #neutral
More after the change.
* Fine.
- -> DONE

=== skip_to_end ===
Almost done.
The very end.
-> END

=== skip_journal ===
Opening the journal.
>>> showjournal
~ JournalOpen = 1
Osric: The index would open here. #neutral
* Close it.
- -> DONE

=== skip_minigame ===
A duel starts.
>>> playminigame: fizzlepop
After the duel.
* Good game.
- -> DONE

=== skip_map ===
Out we go.
~ showMap = true
Map time.
-> DONE

=== dinner_on_day_three ===
~ time = "Dinnertime"
~ day = 3
Dinner is served.
-> DONE

=== lunch_on_day_two ===
~ time = "Lunch"
~ day = 2
Nobody calls it lunch here.
-> DONE

=== scene_walk_in ===
Before the walk.
~ currentRoom = "Classroom"
>>> changescene: 0
The room is empty.
Osric: Here already? #neutral
-> DONE

=== scene_then_end ===
~ currentRoom = "Classroom"
>>> changescene: 0
-> END
