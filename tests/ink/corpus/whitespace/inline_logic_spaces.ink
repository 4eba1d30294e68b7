VAR a = 1
VAR b = 0
Start {a: yes} {b: no} end.
Start {b: no}{a: yes} end.
{b: x} only.
{a:  padded  } text.
Words {a:with}{a:out} gaps.
x{b:y}z
-> END
