VAR a = true
Line one {a:
and conditional
} end.
Second {not a: never|always}
{a:
  Block A
  Block B
}
{a: Inline A} {a: Inline B}
-> END
