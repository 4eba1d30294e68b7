-> outer ->
All done.
-> END
=== outer ===
Outer begins.
-> inner ->
Outer ends.
->->
=== inner ===
Inner {inner}.
-> deepest ->
->->
=== deepest ===
Deepest.
->->
