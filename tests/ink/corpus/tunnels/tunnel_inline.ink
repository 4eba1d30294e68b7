Line one <>
-> glued ->
<> and after.
-> END
=== glued ===
inside
->->
