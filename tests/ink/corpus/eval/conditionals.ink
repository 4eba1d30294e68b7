VAR x = 5
{x > 3: big} {x < 3: small} {x == 5: five|not five}
{ x:
- 1: one
- 5: five
- else: other
}
{
- x < 0: negative
- x < 10: single digit
- else: large
}
{ x > 0:
  { x > 4:
    nested big
  - else:
    nested small
  }
}
{ "five":
- "four": no
- "five": string switch
}
{ true:
- x > 100: no
- else: else branch
}
-> END
