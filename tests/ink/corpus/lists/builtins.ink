LIST colours = red = 1, (green) = 5, blue = 10, (yellow) = 20
VAR c = (green, yellow)
count {LIST_COUNT(c)} min {LIST_MIN(c)} max {LIST_MAX(c)} value {LIST_VALUE(LIST_MAX(c))}
all [{LIST_ALL(c)}] invert [{LIST_INVERT(c)}] all-of-empty [{LIST_ALL(colours())}]
range [{LIST_RANGE(LIST_ALL(c), 2, 10)}] [{LIST_RANGE(LIST_ALL(c), green, yellow)}] [{LIST_RANGE(c, 6, 100)}]
{colours(1)} {colours(10)} [{colours(3)}] {LIST_VALUE(colours(20))}
[{LIST_MIN(())}] [{LIST_MAX(())}] {LIST_COUNT(())}
{c == LIST_INVERT(LIST_INVERT(c))}
