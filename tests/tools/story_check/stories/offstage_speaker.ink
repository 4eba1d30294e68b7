// Osric speaks in the study without being brought on stage.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
~ Acquaintances += Osric
-> lecture
=== lecture
The lecture hall fills up.
Osric: Good morning. #neutral
-> END
