LIST moods = happy, sad
-> start
=== start ===
~ temp where = pick_target(2)
{list_of(1)} {is_big(10)} {where}
-> where
=== function pick_target(n) ===
{ n > 1:
  ~ return -> far
}
~ return -> near
=== function list_of(n) ===
~ return moods(n)
=== function is_big(n) ===
~ return n > 5
=== near ===
Near.
-> END
=== far ===
Far.
-> END
