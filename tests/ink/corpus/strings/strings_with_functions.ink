~ temp greeting = "{hello("world")} and {hello("you")}"
{greeting}
~ temp num = "{add(2, 3)}"
{num} {num == "5"}
=== function hello(who) ===
~ return "hi " + who
=== function add(a, b) ===
~ return a + b
