VAR e = ""
VAR w = "word"
[{e}] [ {e} ] [{e} {e}] [ {w} ] [{w}{w}]
a {e} b {e} {e} c
  {w}  leading
trailing {w}  
{e} lone
-> END
