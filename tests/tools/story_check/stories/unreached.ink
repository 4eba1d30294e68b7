INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
The bell rings.
-> END
=== lonely
Nobody ever comes here.
-> END
