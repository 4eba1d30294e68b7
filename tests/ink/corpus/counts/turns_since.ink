-> start
=== start ===
Never visited: {TURNS_SINCE(-> elsewhere)}.
-> hub
=== hub ===
- (top)
Since start: {TURNS_SINCE(-> start)}. Since elsewhere: {TURNS_SINCE(-> elsewhere)}. Since hub: {TURNS_SINCE(-> hub)}.
* [Go elsewhere] -> elsewhere
* [Wait] -> top
* [Wait more] -> top
* [End] -> END
=== elsewhere ===
Elsewhere; since it: {TURNS_SINCE(-> elsewhere)}.
-> hub.top
