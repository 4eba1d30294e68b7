-> k
=== k ===
- (g1) g1 {g1}
* (c1) [one] one
  -> g1
* (c2) [two] two
  -> g1
* ->
- (g2) g2 {g2}: c1 {c1} c2 {c2} g1 {g1}
-> END
