-> scene
=== scene ===
<- gossip
-> narrate ->
* [Go] Gone.
- -> END
=== narrate ===
Narration inside a tunnel.
->->
=== gossip ===
Gossip from a thread.
* [Listen] Listened.
  -> END
