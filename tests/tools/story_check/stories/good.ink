// Keeps every rule: the checker finds nothing.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
>>> changescene: 1
>>> sound: bell
>>> show: lamp
~ Acquaintances += Osric
~ speaker = "Osric"
~ showSpeaker = 1
>>> showactor: Osric
Osric: Welcome to the library. #happy
* [Look around]
  Pimsy: It smells of old paper. #happy
* [Sit down]
  The chair creaks.
- -> journal_aside ->
~ time = "Afternoon"
~ showMap = 1
-> DONE
=== journal_aside
// Lines while a journal page is open go to the interrupt bubble: no actor needed.
~ JournalCharacter = "Tavish"
~ JournalDetailOpen = 1
Tavish: Draw me taller. #happy
You add a few inches.
~ JournalDetailOpen = 0
->->
