// SEED_RANDOM overrides the story seed, so this prints the same for any --seed.
~ SEED_RANDOM(1000)
{RANDOM(1, 10)} {RANDOM(1, 10)} {RANDOM(1, 10)} {RANDOM(1, 10)}
-> END
