One <>
-> two
=== two ===
two <>
-> three
=== three ===
<> three.
-> four
=== four ===
Four on its own.
-> END
