-> loop
=== loop ===
- (top)
{ stopping:
  - First time.
  - Second time.
  - Every time after.
}
{ cycle:
  - Red
  - Green
}
{ once:
  - Once only A.
  - Once only B.
}
{top < 4: -> top}
-> END
