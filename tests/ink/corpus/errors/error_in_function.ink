// A story error raised inside a function called from text.
Start.
Value {bad()}.
-> END
=== function bad() ===
~ return -"text"
