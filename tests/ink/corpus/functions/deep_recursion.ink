Sum to 800: {sum_to(800)}.
Depth text: {depth(40)}
-> END
=== function sum_to(n) ===
{ n <= 0:
  ~ return 0
}
~ return n + sum_to(n - 1)
=== function depth(n) ===
{ n > 0:
  {depth(n - 1)}<>
}
{n % 10 == 0:[{n}]}
