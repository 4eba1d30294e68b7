INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/map.ink
LIST Acquaintances = Osric, Gandalf
Gandalf: You shall not pass. #angry
-> END
