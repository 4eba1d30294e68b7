VAR picked = ""
-> shop
=== shop ===
~ temp price = 5
<- offer("apple", price)
<- offer("pear", price + 2)
* [Nothing] Nothing bought.
- (done) Bought {picked}.
-> END
=== offer(name, cost) ===
~ temp label = name + " for " + cost
* [{label}]
  ~ picked = name
  You pay {cost}.
  -> shop.done
