-> tunnel -> after
=== tunnel ===
In the tunnel.
->-> elsewhere
=== elsewhere ===
Elsewhere instead of returning.
-> tunnel_again ->
-> after
=== tunnel_again ===
A plain tunnel.
->->
=== after ===
After.
-> END
