Main <>
<- side
text.
* [Go] Gone.
- -> END
=== side ===
side <>
-> DONE
