// A player line without the player's mood.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
-> waking
=== waking
= alarm
The alarm rings.
Pimsy: Five more minutes.
-> END
