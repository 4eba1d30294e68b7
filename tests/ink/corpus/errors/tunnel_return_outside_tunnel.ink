// ->-> from a knot reached by a tunnel onwards divert: the tunnel frame is
// gone already, so this return has nothing to return to.
-> tunnel -> after
=== tunnel ===
In the tunnel.
->-> elsewhere
=== elsewhere ===
Elsewhere instead of returning.
->->
=== after ===
After.
-> END
