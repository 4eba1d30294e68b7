{FLOOR(2.7)} {FLOOR(-2.5)} {FLOOR(3)} {CEILING(2.2)} {CEILING(-2.5)} {CEILING(4)}
{INT(3.9)} {INT(4)} {INT(0.5)} {FLOAT(3)} {FLOAT(2.5)}
{POW(2, 10)} {POW(3, 3)} {POW(2.5, 2)} {POW(4, 0.5)} {POW(9, 0)}
{MIN(3, 7)} {MAX(3, 7)} {MIN(-1, -5)} {MAX(2.5, 1)} {MIN(0.25, 0.5)} {MAX(7, 7)}
{FLOOR(7.5) / 2} {INT(7.5) / 2}
~ temp x = 9
{MAX(x, MIN(12, x * 2))} {FLOOR(x / 2)}
