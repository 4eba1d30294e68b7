   Leading spaces are dropped.
Trailing spaces are dropped.     
Inner    runs    of spaces stay.
	Tabs at the start too.
A {""} B
C{" "}D
 {"  "}E
F {"x"}  {"y"} G
-> END
