-> a.s2
=== a ===
= s1
A.s1
-> END
= s2
A.s2 then {a.s1} {b.t.lbl}
-> b.t.lbl
=== b ===
= t
Not here.
- (lbl) B.t.lbl {b.t.lbl} {a.s2}
-> c
=== c ===
* (opt) [Option] Opt.
  -> c.opt_done
- (opt_done) {c.opt} {opt}
-> END
