~ temp s = "<{printer()}>"
Result: {s}
=== function printer() ===
printed text
