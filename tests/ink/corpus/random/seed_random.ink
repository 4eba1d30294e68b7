~ SEED_RANDOM(42)
A: {RANDOM(1, 100)} {RANDOM(1, 100)} {RANDOM(1, 100)}
~ SEED_RANDOM(42)
Same again: {RANDOM(1, 100)} {RANDOM(1, 100)} {RANDOM(1, 100)}
~ SEED_RANDOM(7)
Other seed: {RANDOM(1, 100)} {~a|b|c|d|e}
~ SEED_RANDOM(42)
Shuffle after reseed: {~a|b|c|d|e}
-> END
