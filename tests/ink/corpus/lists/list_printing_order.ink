LIST a = x = 3, y = 1, z = 2
LIST b = p = 2, q = 1
VAR mix = (x, y, z, p, q)
{mix}
{LIST_MIN(mix)} {LIST_MAX(mix)}
