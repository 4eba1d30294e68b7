* [] Empty choice text.
* A[]B
* [x]y
* x[y]z
- -> END
