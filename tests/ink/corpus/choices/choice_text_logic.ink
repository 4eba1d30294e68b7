VAR n = 2
* [Take {n} apples] You take {n}.
* {n > 1} You ask for {n > 1:more|less}[.] and more.
* [Say {&hi|hello}] Said.
- Done.
-> END
