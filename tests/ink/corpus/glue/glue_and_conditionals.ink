VAR t = true
Hello <>
{t:
  world <>
}
and more.
{t: A<>}
{not t: skip|B}
{t:
  C <>
- else:
  never
}
<> D.
-> END
