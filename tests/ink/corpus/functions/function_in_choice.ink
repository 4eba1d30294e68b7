VAR coins = 3
* [Spend {price(2)} coins] You spend.
  ~ coins -= price(2)
* {can_afford(10)} [Buy the castle] Never.
* [Keep {coins}] You keep them.
- Coins now {coins}.
-> END
=== function price(n) ===
~ return n * 1
=== function can_afford(n) ===
~ return coins >= n
