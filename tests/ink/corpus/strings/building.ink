VAR name = "Ann"
VAR n = 3
~ temp s = "Hello, {name}! You have {n} {n == 1:apple|apples}."
{s}
~ temp t = "{s} Again."
{t}
~ temp nested = "[{"inner {n + 1}"}]"
{nested}
~ temp seq = "{&a|b}"
{seq} {seq}
~ temp empty = ""
[{empty}] {empty == ""} {empty: full|empty}
