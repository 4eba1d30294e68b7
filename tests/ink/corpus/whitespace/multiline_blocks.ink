VAR x = 2
{
  - x == 1: one
  - x == 2:
    two
    second line of two
  - else: other
}
after block.
{ x:
- 1: uno
- 2:
  dos
}
{ x > 0:
  positive
- else:
  not
}
end.
-> END
