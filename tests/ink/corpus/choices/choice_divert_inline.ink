* [Go left] -> left
* Right -> right
=== left ===
Left.
-> END
=== right ===
Right knot.
-> END
