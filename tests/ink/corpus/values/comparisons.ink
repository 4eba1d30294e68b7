{1 < 2} {2 < 1} {2 <= 2} {3 >= 4} {5 > 4} {5 == 5} {5 != 5} {5 != 6}
{"abc" == "abc"} {"abc" == "abd"} {"abc" != "abd"} {"" == ""}
{true == true} {true == false} {true != false}
{1 == 1.5 - 0.5} {2 > 1.5} {1.25 < 1}
{1 == true} {0 == false} {2 == true}
