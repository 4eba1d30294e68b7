VAR target = -> b
VAR other = -> a
-> start
=== start ===
~ temp t = -> a
-> t
=== a ===
In a, target is {target}.
~ target = -> c.inner
-> target
=== b ===
In b.
-> END
=== c ===
= inner
In c.inner; other = {other}. {target == -> c.inner:same|different} {other != target:ne}
-> go(-> b)
=== go(-> where) ===
Going to {where}.
-> where
