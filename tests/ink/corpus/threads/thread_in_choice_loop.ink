VAR n = 0
-> hub
=== hub ===
~ n++
Hub {n}.
<- extra
+ {n < 3} [Again] -> hub
+ [Stop] -> finish
=== extra ===
+ [Extra] Extra chosen.
  -> hub
=== finish ===
Finished at {n}.
-> END
