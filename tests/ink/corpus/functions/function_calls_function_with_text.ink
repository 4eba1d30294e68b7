{wrap("x")}
Before {wrap(inner_text())} after.
-> END
=== function wrap(s) ===
<{s}>
=== function inner_text() ===
~ return "in" + "ner"
