INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
Osric: This is a very long speech that goes on and on about the history of the school, its founders, its towers, its gardens, its kitchens, its cellars and every single one of its portraits. #neutral
-> END
