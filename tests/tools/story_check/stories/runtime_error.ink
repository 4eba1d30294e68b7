INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
~ temp nobody = 0
The sum is {10 / nobody}.
-> END
