// Keeps every rule: the checker finds nothing.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
>>> changescene: 1
>>> sound: bell
>>> show: lamp
Osric: Welcome to the library. #happy
* [Look around]
  Pimsy: It smells of old paper. #happy
* [Sit down]
  The chair creaks.
- ~ showMap = 1
-> DONE
