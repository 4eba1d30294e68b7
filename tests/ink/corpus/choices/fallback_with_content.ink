-> k
=== k ===
- (top)
* [Only] Only.
  -> top
* ->
  The fallback has its own content.
  -> END
