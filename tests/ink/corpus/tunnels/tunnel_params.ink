VAR total = 0
-> add(5) -> add(7) ->
Total {total}.
-> with_return(-> back)
=== add(n) ===
~ total += n
Added {n}.
->->
=== with_return(-> to) ===
-> step -> to
=== step ===
Step.
->->
=== back ===
Back.
-> END
