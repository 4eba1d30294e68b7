* A
- - Directly after?
* B
- Final.
-> END
