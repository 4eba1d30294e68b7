Pick one <>
* [a] chosen a <>
  -> next
* [b] chosen b
- gather <>
-> next
=== next ===
<> next.
-> END
