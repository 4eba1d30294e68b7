* A1
* A2
- Gather one.
* B1
* B2
- Gather two.
-
- Empty gathers chain.
* C
- (named) Named gather.
-> END
