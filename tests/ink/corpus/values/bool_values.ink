VAR b = true
{b} {not b} {b == 1} {b + 0} {b + 1} {true + true} {false * 5}
~ b = 3 > 2
{b}
~ b = "text" == "text"
{b}
