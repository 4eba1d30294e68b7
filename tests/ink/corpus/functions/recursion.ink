Factorial 10 is {fact(10)}.
Fibonacci 15 is {fib(15)}.
Count: {count_to(5)}
{hanoi(3, "A", "C", "B")} moves.
-> END
=== function fact(n) ===
{ n <= 1:
  ~ return 1
}
~ return n * fact(n - 1)
=== function fib(n) ===
{ n < 2:
  ~ return n
- else:
  ~ return fib(n - 1) + fib(n - 2)
}
=== function count_to(n) ===
{ n > 1:
  {count_to(n - 1)}, <>
}
{n}
=== function hanoi(n, from, to, via) ===
{ n == 0:
  ~ return 0
}
~ temp m = hanoi(n - 1, from, via, to)
~ m = m + 1
~ return m + hanoi(n - 1, via, to, from)
