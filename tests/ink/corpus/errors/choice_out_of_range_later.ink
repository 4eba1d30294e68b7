// The second --choices index is out of range, after a valid first choice.
* A
  ** A1
  ** A2
* B
- -> END
