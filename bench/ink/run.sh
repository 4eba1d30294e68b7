#!/usr/bin/env bash
# Our ink runtime next to inkjs, in one run, on the real stories and a large
# synthetic one: load time, lines and choices per second over a 200,000-line
# playthrough, state save and restore, saved size and peak memory.
#
#   bench/ink/run.sh BUILD_DIR [CHECK_LINES]
#   STORIES="TheIntercept" bench/ink/run.sh BUILD_DIR   only the stories named
#   BENCH_STORIES=DIR bench/ink/run.sh BUILD_DIR        stories from DIR, not ../shared/bench-stories
#   ROUNDS=N bench/ink/run.sh BUILD_DIR                 N inkjs processes per story (default 3)
#
# Each side runs in separate processes, ours and inkjs taking turns (ours
# first and last, ROUNDS + 1 times), and the best figure of each side counts:
# a shared machine's cores slow a whole process down now and then (for seconds
# at a time), and turns spread both sides over the same stretch of time.
# BUILD_DIR is a Release build configured with -DMOONHOLLOW_BENCH=ON in which
# ink_bench has been built; this script builds nothing. Before measuring, the
# first CHECK_LINES (default 2000) of each playthrough are compared between the
# two runtimes, so both are known to play the same story.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: bench/ink/run.sh BUILD_DIR [CHECK_LINES]}" && pwd)
check_lines=${2:-2000}
bench=$build/bin/ink_bench
stories_dir=${BENCH_STORIES:-$root/../shared/bench-stories}
compiler=$root/node_modules/inkjs/bin/inkjs-compiler.js

[ -x "$bench" ] || { echo "run.sh: no $bench (configure with -DMOONHOLLOW_BENCH=ON and build ink_bench)" >&2; exit 2; }
[ -d "$stories_dir" ] || { echo "run.sh: no $stories_dir" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

read -r -a names <<< "${STORIES:-TheIntercept LD41Emoji synthetic-2000}"
if [[ " ${names[*]} " == *" synthetic-2000 "* ]]; then
  echo "Generating and compiling the synthetic story..." >&2
  python3 "$stories_dir/gen-story.py" --knots 2000 --seed 1 > "$work/big.ink"
  node "$compiler" -o "$work/synthetic-2000.json" "$work/big.ink" > /dev/null
fi

declare -A file=(
  [TheIntercept]=$stories_dir/TheIntercept.json
  [LD41Emoji]=$stories_dir/LD41Emoji.json
  [synthetic-2000]=$work/synthetic-2000.json
)

agree=()
for name in "${names[@]}"; do
  "$bench" --transcript "${file[$name]}" "$check_lines" > "$work/$name.ours.txt" 2> /dev/null || true
  node "$here/bench.js" --transcript "${file[$name]}" "$check_lines" > "$work/$name.inkjs.txt" 2> /dev/null
  if cmp -s "$work/$name.ours.txt" "$work/$name.inkjs.txt"; then
    agree+=("$name=yes")
  else
    agree+=("$name=no")
    echo "run.sh: $name: the first $check_lines lines differ between the runtimes:" >&2
    diff "$work/$name.inkjs.txt" "$work/$name.ours.txt" | head -8 >&2 || true
  fi
done

# ours runs before and after each inkjs run (ROUNDS + 1 times): it takes a few
# seconds to inkjs's half a minute, and a slow stretch can last a whole process.
rounds=${ROUNDS:-3}
ours() {  # ROUND NAME
  echo "Round $1 of $rounds: ink_bench on $2..." >&2
  "$bench" --benchmark_out="$work/ours.$1.$2.json" --benchmark_out_format=json "$2=${file[$2]}" > /dev/null
}
for name in "${names[@]}"; do
  for ((round = 1; round <= rounds; ++round)); do
    ours "$round" "$name"
    echo "Round $round of $rounds: inkjs on $name..." >&2
    node "$here/bench.js" "${file[$name]}" > "$work/$name.inkjs.$round.json"
  done
  ours $((rounds + 1)) "$name"
done

for name in "${names[@]}"; do
  # Peak resident memory of one playthrough on each side, in kilobytes.
  /usr/bin/time -f %M -o "$work/$name.ours.mem" "$bench" --playthrough "${file[$name]}" > /dev/null 2>&1
  /usr/bin/time -f %M -o "$work/$name.inkjs.mem" node "$here/bench.js" --playthrough "${file[$name]}" > /dev/null 2>&1
done

node "$here/report.js" "$work" "${agree[@]}"
