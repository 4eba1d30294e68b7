VAR n = 7
VAR s = "seven"
{"n=" + n} {n + "!"} {s + n} {"" + 1.5} {"" + true} {"x" + false}
{"5" == 5} {5 == "5"} {"5.5" == 5.5}
~ temp joined = s + " " + n + " " + 2.5
{joined}
{"a" + "b" + "c"}
