{classify(-5)} {classify(0)} {classify(7)} {classify(1000)}
=== function classify(n) ===
{ n < 0:
  ~ return "negative"
}
{ n == 0:
  ~ return "zero"
}
{ n > 100:
  ~ return "huge"
}
~ return "positive"
