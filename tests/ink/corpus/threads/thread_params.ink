-> room
=== room ===
A room.
<- item("lamp")
<- item("book")
<- item("key")
* [Leave] You leave.
  -> END
=== item(name) ===
* [Take the {name}] You take the {name}.
  -> room_again
=== room_again ===
Taken.
-> END
