// A tunnel whose content runs out without ->->.
-> t ->
Back.
-> END
=== t ===
In the tunnel.
