-> main
=== main ===
<- side
Main text.
* [Main choice] Chosen main.
  -> END
=== side ===
Side text.
-> DONE
