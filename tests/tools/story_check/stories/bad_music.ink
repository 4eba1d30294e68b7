INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
~ BackgroundMusicTrack = "Polka"
Someone hums.
-> END
