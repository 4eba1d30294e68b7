Start <> -> k
=== k ===
knot.
Also <>
-> k2
=== k2 ===

  after blank lines.
-> END
