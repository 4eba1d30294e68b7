LIST fruit = apple, banana, cherry
LIST veg = (carrot), leek
VAR basket = (apple, leek)
{basket} {LIST_COUNT(basket)} {LIST_MIN(basket)} {LIST_MAX(basket)}
~ basket += cherry
~ basket += carrot
{basket}
{LIST_ALL(basket)}
{LIST_INVERT(basket)}
{basket has carrot} {basket ? (apple, carrot)}
~ basket = ()
[{basket}] {LIST_ALL(basket)}
{fruit.banana} {veg.carrot} {LIST_VALUE(veg.leek)} {veg}
