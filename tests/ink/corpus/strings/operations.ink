VAR s = "the quick brown fox"
{s ? "quick"} {s ? "slow"} {s !? "slow"} {s has "fox"} {s hasnt "dog"}
{"abc" ? ""} {"" ? "a"}
{s == "the quick brown fox"} {s != "x"}
~ s = s + " jumps"
{s}
