INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
>>> dance: now
>>> sound:
>>> changescene: soon
>>> sound: kazoo
>>> sound: ../sfx/bell
>>> playminigame: chess
>>> showactor: gandalf
>>> showjournal:
The bell rings.
-> END
