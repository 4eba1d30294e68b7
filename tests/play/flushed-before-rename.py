#!/usr/bin/env python3
"""flushed-before-rename.py PLAYER ARGS...: plays under strace and checks that every
file the game puts in place by a rename (saves, the save index, preferences,
screenshots) was flushed to disk before the rename, so that a crash or a power cut
never leaves an empty or half-written file under the real name."""
import os
import re
import subprocess
import sys
import tempfile



def CompleteCalls(trace):
    """The traced calls one a line: a call another thread interrupted is joined to its end."""
    begun = {}
    for line in open(trace):
        line = line.rstrip("\n")
        if m := re.match(r"(\d+)\s+(.*) <unfinished \.\.\.>$", line):
            begun[m[1]] = m[2]
        elif m := re.match(r"(\d+)\s+<\.\.\. \w+ resumed>(.*)$", line):
            yield f"{m[1]} {begun.pop(m[1], '')}{m[2]}"
        else:
            yield line


# A machine that forbids tracing (a container without ptrace) can't run this check:
# say so and skip, rather than fail for a reason that isn't the game's.
probe = subprocess.run(["strace", "-qq", "-o", os.devnull, "true"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True)
if probe.returncode != 0:
    print(f"skipped: strace cannot trace here: {probe.stderr.strip()[-300:]}")
    sys.exit(77)

with tempfile.TemporaryDirectory() as home:
    trace = os.path.join(home, "trace")
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"))
    args = [a.replace("@HOME@", home) for a in sys.argv[2:]]
    run = subprocess.run(["strace", "-f", "-qq", "-e", "trace=openat,fsync,fdatasync,close,rename",
                          "-o", trace, sys.argv[1], *args],
                         env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit(f"the play failed ({run.returncode}): {run.stderr[-2000:]}")
    open_files = {}  # (pid, fd): path
    flushed = set()
    renamed = []
    unflushed = []
    for line in CompleteCalls(trace):
        if m := re.match(r'(\d+)\s+openat\(.*?"([^"]+)".*= (\d+)$', line):
            open_files[(m[1], m[3])] = m[2]
        elif m := re.match(r'(\d+)\s+f(?:data)?sync\((\d+)\)\s+= 0', line):
            if (m[1], m[2]) in open_files:
                flushed.add(open_files[(m[1], m[2])])
        elif m := re.match(r'(\d+)\s+close\((\d+)\)', line):
            open_files.pop((m[1], m[2]), None)
        elif m := re.match(r'(\d+)\s+rename\("([^"]+)", "([^"]+)"\)\s+= 0', line):
            renamed.append(os.path.basename(m[3]))
            if m[2] not in flushed:
                unflushed.append(m[3])
    kinds = {re.sub(r"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}", "ID", re.sub(r"^\d{4}-", "", name)) for name in renamed}
    for wanted in ("ID.sav", "index.dat", "prefs.json", "screen-ID.sav.jpg"):
        if wanted not in kinds:
            sys.exit(f"the play wrote no {wanted} by a rename (it wrote {sorted(kinds)})")
    if unflushed:
        sys.exit("renamed without a flush first:\n  " + "\n  ".join(unflushed))
    print(f"ok: {len(renamed)} files, each flushed before its rename ({', '.join(sorted(kinds))})")
