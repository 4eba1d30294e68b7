-> t -> never
=== t ===
~ temp where = -> instead
In t.
->-> where
=== never ===
Never.
-> END
=== instead ===
Instead.
-> END
