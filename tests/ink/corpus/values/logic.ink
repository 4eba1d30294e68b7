VAR t = true
VAR f = false
{t and f} {t or f} {not t} {not f} {t && t} {f || f} {!t} {!f}
{t and not f} {not (t and f)} {t or f and f} {(t or f) and f}
{1 and 2} {0 or 0} {not 0} {not 5}
{t: yes|no} {f: yes|no} {0: yes|no} {3: yes|no} {0.5: yes|no} {"": yes|no} {"x": yes|no}
~ temp r1 = t && t
~ temp r2 = f || f
~ temp r3 = !t
~ temp r4 = t && !f || f
{r1} {r2} {r3} {r4} {(t && f)} {(t || f)}
