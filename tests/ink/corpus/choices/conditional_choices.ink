VAR key = false
VAR gold = 5
-> room
=== room ===
- (opts)
* {not key} [Take the key]
  ~ key = true
  Taken.
* {key} [Open the door] Opened.
  -> END
* {gold > 3} {key} [Bribe] Bribed.
* {gold > 10 || key} [Either] Either.
* {gold > 10 && key} [Both] Never.
- -> opts
