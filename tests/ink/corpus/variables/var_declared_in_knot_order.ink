Value before: {late}.
-> k
=== k ===
~ late = late + 1
In k: {late}
-> END
VAR late = 41
