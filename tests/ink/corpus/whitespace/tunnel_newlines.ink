Before tunnel
-> t ->
after tunnel.
Inline before -> t ->
<> inline after.
-> t2 -> 
-> END
=== t ===
Tunnel text
->->
=== t2 ===
<>glued tunnel
->->
