VAR total = 0
~ add(5)
~ add(add(1))
Total {total}.
=== function add(n) ===
~ total += n
~ return total
