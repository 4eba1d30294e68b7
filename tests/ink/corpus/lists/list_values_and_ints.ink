LIST levels = low = 10, mid = 20, high = 30
VAR lvl = low
{lvl + 10} {levels(20)} {LIST_VALUE(lvl) * 2}
~ lvl = levels(LIST_VALUE(lvl) + 20)
{lvl}
~ lvl = lvl + 1
[{lvl}]
{levels.mid > levels.low} {levels.high == high}
