// RANDOM depends on the story seed: the sidecar runs this with several.
Rolls: {RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(1, 100)} {RANDOM(-10, 10)} {RANDOM(5, 5)}
~ temp big = RANDOM(0, 1000000)
Big: {big}
* [Again] -> again
=== again ===
After a choice: {RANDOM(1, 1000)} {RANDOM(1, 1000)}
-> END
