VAR counter = 0
~ temp x = 5
{bump()} {bump()} {bump()} counter={counter} x={x}
{shadow(1)} x={x}
=== function bump() ===
~ counter = counter + 1
~ temp x = counter * 100
~ return x
=== function shadow(x) ===
~ x = x + 1
~ return x
