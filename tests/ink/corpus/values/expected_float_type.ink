// A float stays a float when its value is whole, as in inkle's own runtime
// (inkjs turns whole results into integers, so the division after it would
// be an integer one); checked against a committed expected transcript.
{(1.5 + 1.5) / 2}
{(FLOAT(7) * 2) / 4}
~ temp f = 2.5 * 2
{f / 2}
