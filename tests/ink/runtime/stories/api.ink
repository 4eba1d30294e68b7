LIST People = Ann, Bob, (Cy)
VAR met = (Ann)
VAR brave = true
VAR gold = 3
VAR title = "Guest"
EXTERNAL shout(x)
EXTERNAL whisper(x)

Hello, {title}. # greeting
~ gold = gold + 1
You have {gold} gold.
{shout("hey")} and {whisper("psst")}.
* [Go to the shop] -> shop
* [Stay]
    You stay.
    -> END

=== shop ===
~ met += Bob
The shop. # place: shop
-> END

=== function add(a, b) ===
Adding.
~ return a + b

=== function whisper(x) ===
~ return "(" + x + ")"

=== function shout(x) ===
~ return x + "!"
