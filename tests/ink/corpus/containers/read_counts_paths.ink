-> hub
=== hub ===
= a
A.{hub.a} {a} {hub} {-> b}
-> b
= b
B.{b} {hub.b} {other.x}
{hub.a < 3: -> a}
-> other
=== other ===
= x
X {x} {hub.a} {hub.b}.
-> END
