-> k
=== k ===
= s
* (c1) one
    ** (c1a) one-a
    ** (c1b) one-b
    -- (g1) inner gather {c1a} {c1b} {g1}
* (c2) two
- (outer) outer gather {c1} {c2} {s.g1} {k.s.c1a}
{outer < 2: -> s.outer}
-> END
