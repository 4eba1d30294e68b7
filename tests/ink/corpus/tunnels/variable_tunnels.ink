VAR side = -> aside
-> side ->
Back.
~ side = -> other
-> side ->
-> route(-> finale)
=== aside ===
Aside.
->->
=== other ===
Other.
->->
=== route(-> next) ===
-> detour -> next
=== detour ===
Detour.
->->
=== finale ===
Finale.
-> END
