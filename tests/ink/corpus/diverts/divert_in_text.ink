Text then -> next
=== next ===
joined? Not with a plain divert.
Inline {true: -> third}
=== third ===
Third line.
-> END
