-> greet("Ann", 3)
=== greet(name, times) ===
Hello {name} ({times}).
{times > 1: -> greet(name, times - 1)}
-> count_down(3)
=== count_down(n) ===
{n}
{n > 0: -> count_down(n - 1)}
-> with_target(-> final, "x")
=== with_target(-> t, label) ===
label {label}
-> t
=== final ===
Final.
-> END
