VAR gold = 10
~ temp t = 1
~ add_to(gold, 5)
~ add_to(t, 41)
Gold {gold}, t {t}.
~ swap_values(gold, t)
Swapped: gold {gold}, t {t}.
~ inc_twice(gold)
Gold {gold}.
-> knot_with_ref(gold)
=== function add_to(ref x, amount) ===
~ x = x + amount
=== function swap_values(ref a, ref b) ===
~ temp tmp = a
~ a = b
~ b = tmp
=== function inc_twice(ref v) ===
~ add_to(v, 1)
~ add_to(v, 1)
=== knot_with_ref(ref v) ===
~ v = v * 2
Doubled in knot: {v} / {gold}.
-> END
