-> top
=== top ===
Top.
<- a
* [Top choice] Top chosen.
- -> END
=== a ===
In a.
<- b
* [A choice] A chosen.
  -> END
=== b ===
In b.
* [B choice] B chosen.
  -> after_b
=== after_b ===
After b.
-> END
