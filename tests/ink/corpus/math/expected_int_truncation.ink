// INT() truncates toward zero, as in inkle's own runtime (inkjs floors), so
// this story is checked against a committed expected transcript.
{INT(-4.8)} {INT(-0.5)} {INT(4.8)} {INT(-7)}
{INT(-2.5) * 2}
