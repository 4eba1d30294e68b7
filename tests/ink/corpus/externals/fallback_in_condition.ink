EXTERNAL has_item(name)
VAR asked = 0
* {has_item("key")} [Unlock] Unlocked.
* {not has_item("sword")} [Run] You run.
- {has_item("key"): Key held.|No key.}
-> END
=== function has_item(name) ===
~ asked++
~ return name == "key"
