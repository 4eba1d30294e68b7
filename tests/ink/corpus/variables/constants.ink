CONST LIGHT_SPEED = 299792
CONST GREETING = "Hello"
CONST FLAG = true
CONST HALF = 0.5
VAR speed = LIGHT_SPEED
{GREETING}, light speed {LIGHT_SPEED}, {FLAG}, {HALF}, {speed * 2}.
-> dest
=== dest ===
Arrived.
-> END
