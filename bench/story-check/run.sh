#!/usr/bin/env bash
# Times story-check on generated stories of 1x, 4x, 16x and 64x the size,
# and on the two shapes of F21-size inputs: one line of 200 MB and 17 million
# content elements (with --huge).
#
#   bench/story-check/run.sh BUILD_DIR [--shared] [--huge]
#
# By default the stories come from gen-story.py here: chains of 400·N scenes.
# With --shared they come from the shared benchmark generator
# (BENCH_STORIES/gen-story.py, default ../shared/bench-stories next to the
# checkout) at --knots 125·N --seed 1: a web of rooms, 0.41 MB at 1x and 26 MB
# at 64x.
#
# BUILD_DIR is a Release build holding bin/story-check; this script builds nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: bench/story-check/run.sh BUILD_DIR [--shared] [--huge]}" && pwd)
shift
shared=no huge=no
for arg in "$@"; do
  case $arg in
    --shared) shared=yes ;;
    --huge) huge=yes ;;
    *) echo "run.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
stories_dir=${BENCH_STORIES:-$root/../shared/bench-stories}
check=$build/bin/story-check
compiler=$root/node_modules/inkjs/bin/inkjs-compiler.js
[ -x "$check" ] || { echo "run.sh: no $check" >&2; exit 2; }
if [ $shared = yes ] && [ ! -f "$stories_dir/gen-story.py" ]; then
  echo "run.sh: no $stories_dir/gen-story.py (set BENCH_STORIES)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

time_check() {  # NAME FILE
  /usr/bin/time -f "%e %U %M" -o "$work/$1.time" "$check" "$2" --assets "$root/assets" > /dev/null 2>&1 || true
  # The last line: time puts "Command exited with non-zero status" before it for a story with problems.
  read -r wall user kb < <(tail -1 "$work/$1.time")
  printf '| %-8s | %8.2f | %8.2f | %8.2f | %8.0f |\n' "$1" "$(stat -c %s "$2")e-6" "$wall" "$user" "$((kb / 1024))"
}

echo "| story    | MB       | wall s   | user s   | peak MB  |"
echo "|----------|----------|----------|----------|----------|"
for scale in 1 4 16 64; do
  if [ $shared = yes ]; then
    python3 "$stories_dir/gen-story.py" --knots $((125 * scale)) --seed 1 -o "$work/x$scale.ink"
  else
    python3 "$here/gen-story.py" --scale "$scale" -o "$work/x$scale.ink"
  fi
  node "$compiler" -o "$work/x$scale.json" "$work/x$scale.ink" > /dev/null
  time_check "${scale}x" "$work/x$scale.json"
done
if [ $huge = yes ]; then
  python3 "$here/gen-story.py" --long-line 200 -o "$work/line.json"
  time_check "line" "$work/line.json"
  rm -f "$work/line.json"
  python3 "$here/gen-story.py" --elements 17000000 -o "$work/elements.json"
  time_check "elements" "$work/elements.json"
fi
