-> room
=== room ===
- (opts)
* [First] First.
* [Second] Second.
* -> fallback_text
- -> opts
= fallback_text
Nothing left to do.
-> END
