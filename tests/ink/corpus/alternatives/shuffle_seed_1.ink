// Shuffles depend on the story seed; the sidecar picks one of several seeds
// (see the shuffle_seed_* stories).
-> loop
=== loop ===
- (top)
Shuffle: {~a|b|c|d}. Once: {shuffle once: w|x|y|z}. Stop: {shuffle stopping: s1|s2|s3}.
{ shuffle:
  - Multi one.
  - Multi two.
  - Multi three.
}
{top < 8: -> top}
-> END
