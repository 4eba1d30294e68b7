-> start
=== start ===
{seen_start()} {seen(-> start)} {seen(-> other)}
-> other
=== other ===
{seen(-> other)} {seen(-> start)}
-> END
=== function seen_start() ===
~ return start
=== function seen(-> k) ===
~ return READ_COUNT(k)
