// The --choices index is beyond the offered choices.
Pick.
* One
* Two
- -> END
