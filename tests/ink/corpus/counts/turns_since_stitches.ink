-> k
=== k ===
= one
{TURNS_SINCE(-> k.one)} {TURNS_SINCE(-> k.two)} {TURNS()}
+ [go] -> two
= two
{TURNS_SINCE(-> k.one)} {TURNS_SINCE(-> k.two)} {TURNS()}
+ [again] -> one
* [stop] -> END
