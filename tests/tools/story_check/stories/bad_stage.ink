// A prop and an actor that the study does not hold.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
>>> show: cake
~ speaker = "Vells"
~ showSpeaker = 1
>>> hideactor: vells
Vells: Where am I? #neutral
-> END
