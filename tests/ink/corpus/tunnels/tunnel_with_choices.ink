-> ask ->
Answered.
-> ask ->
Answered again.
-> END
=== ask ===
A question.
* [Yes] Yes!
* [No] No.
+ [Maybe] Perhaps.
- ->->
