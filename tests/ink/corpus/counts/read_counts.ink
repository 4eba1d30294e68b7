VAR x = 0
-> knot_a
=== knot_a ===
knot_a seen {knot_a}, knot_b {knot_b}.
-> knot_b
=== knot_b ===
= s1
In s1: knot_b {knot_b}, s1 {s1}, s2 {s2}.
-> s2
= s2
In s2: {knot_b.s1} {knot_b.s2} {knot_b}
~ x++
{x < 3: -> knot_b}
{x < 4: -> knot_b.s2}
{knot_a > 0 and knot_b.s2 > 3: Counts combine.}
{READ_COUNT(-> knot_b.s1)} {READ_COUNT(-> knot_a)}
-> END
