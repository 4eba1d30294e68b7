// Shuffles depend on the story seed: the sidecar runs this with several.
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
