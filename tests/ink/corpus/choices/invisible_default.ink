VAR visits = 0
-> start
=== start ===
Start.
* -> auto_next
=== auto_next ===
Automatically followed the default.
-> choice_then_default
=== choice_then_default ===
- (loop)
~ visits++
* {visits < 3} [Loop] Looping.
  -> loop
* -> done
= done
Done after {visits}.
-> END
