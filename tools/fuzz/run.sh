#!/usr/bin/env bash
# Fuzzes one harness with libFuzzer for a while:  tools/fuzz/run.sh NAME SECONDS [JOBS [FLAGS...]]
# NAME is one of: story_load story_play saved_state scene_file preferences rich_text
# line_grammar save_index. Builds the project with clang into build/fuzz (ASan and
# UBSan, libFuzzer), seeds a working corpus from the shipped files and
# tools/fuzz/corpus/NAME, and runs for SECONDS; crashes land in build/fuzz/crashes/NAME.
set -euo pipefail
cd "$(dirname "$0")/../.."
name=${1:?usage: tools/fuzz/run.sh NAME SECONDS [JOBS]}
seconds=${2:?usage: tools/fuzz/run.sh NAME SECONDS [JOBS]}
jobs=${3:-1}
shift $(($# < 3 ? $# : 3))  # what is left goes to libFuzzer, such as -runs=10000000
build=build/fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOONHOLLOW_FUZZ=ON \
    -DMOONHOLLOW_TESTS=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target "fuzz_$name"
corpus=$build/corpus/$name
crashes=$build/crashes/$name
mkdir -p "$corpus" "$crashes"
case "$name" in
  story_load) cp -n assets/stories/*.json tests/ink/broken/*.json "$corpus"/ 2>/dev/null || true ;;
  scene_file) cp -n assets/scenes/*.json assets/scenes/templates/*.json "$corpus"/ 2>/dev/null || true ;;
esac
[ -d "tools/fuzz/corpus/$name" ] && cp -n "tools/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# Several jobs fork workers that log to fuzz-N.log in the working folder: keep those with the build.
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
cd "$build"
exec "bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
  -artifact_prefix="crashes/$name/" -print_final_stats=1 "${parallel[@]}" "$@" "corpus/$name"
