-> room
=== room ===
- (opts)
* [Once A] A.
* [Once B] B.
+ {opts < 5} [Sticky] Sticky {opts}.
* -> out
- -> opts
=== out ===
Out of options.
-> END
