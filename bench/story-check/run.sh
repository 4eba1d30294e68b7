#!/usr/bin/env bash
# Times story-check on generated stories of 1x, 4x, 16x and 64x the size
# (gen-story.py), and on the two shapes of F21-size inputs: one line of 200 MB
# and 17 million content elements (with --huge).
#
#   bench/story-check/run.sh BUILD_DIR [--huge]
#
# BUILD_DIR is a Release build holding bin/story-check; this script builds nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: bench/story-check/run.sh BUILD_DIR [--huge]}" && pwd)
check=$build/bin/story-check
compiler=$root/node_modules/inkjs/bin/inkjs-compiler.js
[ -x "$check" ] || { echo "run.sh: no $check" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

time_check() {  # NAME FILE
  /usr/bin/time -f "%e %U %M" -o "$work/$1.time" "$check" "$2" --assets "$root/assets" > /dev/null 2>&1 || true
  # The last line: time puts "Command exited with non-zero status" before it for a story with problems.
  read -r wall user kb < <(tail -1 "$work/$1.time")
  printf '| %-8s | %8.1f | %8.2f | %8.2f | %8.0f |\n' "$1" "$(stat -c %s "$2")e-6" "$wall" "$user" "$((kb / 1024))"
}

echo "| story    | MB       | wall s   | user s   | peak MB  |"
echo "|----------|----------|----------|----------|----------|"
for scale in 1 4 16 64; do
  python3 "$here/gen-story.py" --scale "$scale" -o "$work/x$scale.ink"
  node "$compiler" -o "$work/x$scale.json" "$work/x$scale.ink" > /dev/null
  time_check "${scale}x" "$work/x$scale.json"
done
if [ "${2:-}" = "--huge" ]; then
  python3 "$here/gen-story.py" --long-line 200 -o "$work/line.json"
  time_check "line" "$work/line.json"
  rm -f "$work/line.json"
  python3 "$here/gen-story.py" --elements 17000000 -o "$work/elements.json"
  time_check "elements" "$work/elements.json"
fi
