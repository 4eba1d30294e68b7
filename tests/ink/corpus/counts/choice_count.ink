-> k
=== k ===
Before any: {CHOICE_COUNT()}.
* A
* B {CHOICE_COUNT()}
* {CHOICE_COUNT() >= 2} C appears when two exist
* D offered with {CHOICE_COUNT()} before it
- Picked; count now {CHOICE_COUNT()}.
<- threaded
* In thread: {CHOICE_COUNT()}
- -> END
=== threaded ===
* Thread choice at {CHOICE_COUNT()}
-> DONE
