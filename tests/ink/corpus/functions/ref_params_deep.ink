VAR g = 1
-> k
=== k ===
~ temp local = 10
~ outer(local)
~ outer(g)
local {local}, g {g}
-> tun(local) ->
after tunnel local {local}
-> END
=== function outer(ref x) ===
~ inner(x)
~ x = x * 2
=== function inner(ref y) ===
~ y = y + 1
=== tun(ref t) ===
~ t = t + 1000
tunnel sees {t}
->->
