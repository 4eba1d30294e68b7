-> k
=== k ===
- (start)
{start}: Start.
* [x] X.
  -> start
* [y] Y.
  -> k.finish
- (finish) Finish {start}.
-> END
