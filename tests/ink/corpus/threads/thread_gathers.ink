VAR v = 0
-> room
=== room ===
<- chat
Room.
* [Wait] Waited.
- -> END
=== chat ===
* [Talk] Talked.
  ** [More] More talk.
     ~ v = 1
  ** [Less] Less talk.
  -- Talk over {v}.
  -> END
