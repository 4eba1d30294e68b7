VAR log = ""
VAR counter = 0
~ temp r = step("a") + step("b") * step("c")
{r} {log}
~ log = ""
~ temp both = flag("x", false) and flag("y", true)
{both} {log}
~ log = ""
~ temp either = flag("p", true) or flag("q", true)
{either} {log}
=== function step(name) ===
~ log = log + name
~ counter++
~ return counter
=== function flag(name, v) ===
~ log = log + name
~ return v
