// Osric is brought on, speaks and gains reputation before anyone meets him.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
-> greeting
=== greeting
~ speaker = "Osric"
~ showSpeaker = 1
>>> showactor: Osric
A tall man looks up from his desk.
Osric: Sit down, please. #neutral
~ OsricReputation += 1
He nods at you.
-> END
