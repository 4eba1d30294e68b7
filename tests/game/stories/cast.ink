// The cast fixture: the world's acquaintances (Nessa met, Osric and Vells not
// yet), and a knot that introduces the two teachers.
INCLUDE include/world.ink
VAR PLAYER = "Pimsy"

Nessa: Morning! #happy
-> DONE

=== meet_teachers ===
~ Acquaintances += (Osric, Vells)
Osric: Welcome. #neutral
-> DONE

=== open_osric_page ===
~ JournalOpen = 0
~ JournalCharacter = "Osric"
~ JournalDetailOpen = 1
Osric: My page is open. #neutral
-> DONE
