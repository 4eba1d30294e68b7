VAR n = 0
- (loop)
~ n++
Round {n}.
* {n < 3} [Again] -> loop
* [Stop]
- Stopped at {n}.
-> END
