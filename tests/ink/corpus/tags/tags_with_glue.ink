Part one <> #t1
-> two
=== two ===
part two. #t2
#t3
Separate. 
-> END
