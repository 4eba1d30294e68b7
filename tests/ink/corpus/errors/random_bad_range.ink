// RANDOM with the minimum above the maximum is a story error.
Rolling.
{RANDOM(10, 1)}
-> END
