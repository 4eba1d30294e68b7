Start.
-> aside ->
Back from the aside.
-> aside -> aside ->
Twice more.
-> END
=== aside ===
An aside ({aside}).
->->
