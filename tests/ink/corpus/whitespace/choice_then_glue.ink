* Choice text <>
  and glued continuation.
* [Hidden] <> glued after hidden.
- <> Gather glued.
-> END
