#!/usr/bin/env bash
# Measures the game in a real window under Xvfb: the time until the title
# answers (from the game's own log line), the CPU per frame while the title
# idles, and, with xdotool installed, while the first line of a new game types;
# peak memory (VmHWM) at the end. Set MEASURE_TYPING=1 for the typing sample
# and MEASURE_PLAY_SECONDS=N to play on for N seconds before the end.
#
#   tools/measure/window.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR defaults to build (a Release build); SECONDS is the length of each
# CPU sample (default 3). Extra environment (SDL_RENDER_DRIVER=software, ...)
# is passed through to the game.
set -euo pipefail

build=${1:-build}
seconds=${2:-3}
root=$(cd "$(dirname "$0")/../.." && pwd)
game="$root/$build/bin/moonhollow"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 1; }

if [ -z "${MEASURE_INSIDE_XVFB:-}" ]; then
    MEASURE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$build" "$seconds"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cd "$root"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" 2>"$log" &
pid=$!

# Clock ticks of CPU (user + system, all threads) the game has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)

for _ in $(seq 100); do
    grep -q "The title is ready" "$log" && break
    sleep 0.1
done
grep "The title is ready" "$log" || { cat "$log" >&2; kill "$pid"; exit 1; }

# CPU over a fixed interval; divided by the frame rate the game reports at
# exit (frames drawn over its whole run) it gives the CPU per frame.
rates=()
sample() {
    local label=$1 before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    rates+=("$label:$(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { print 1000 * t / hz / s }')")
}
sample "title idle"

if command -v xdotool >/dev/null && [ -n "${MEASURE_TYPING:-}" ]; then
    # New (the title's selected button) by Return, then the first protagonist by
    # its digit key. The first room logs when it is active; its first line
    # types from about 1.7 s to 3.3 s after that, so the sample starts 2 s in.
    xdotool key Return; sleep 1
    xdotool key 1
    for _ in $(seq 200); do
        grep -q "Scene Bedroom is active" "$log" && break
        sleep 0.05
    done
    sleep "${MEASURE_TYPING_DELAY:-2}"
    sample "line typing"
    # Then plays on for MEASURE_PLAY_SECONDS: Space for each line, 1 for each
    # choice or quiz, so the peak memory covers the rooms the opening visits.
    end=$((SECONDS + ${MEASURE_PLAY_SECONDS:-0}))
    while [ "$SECONDS" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do
        xdotool key space; sleep 0.3; xdotool key 1; sleep 0.3
    done
fi

grep VmHWM "/proc/$pid/status"
kill -TERM "$pid"
wait "$pid" || true
line=$(grep -E "Drew [0-9]+ frames" "$log") || { echo "no frame count in the log" >&2; exit 1; }
echo "$line"
fps=$(echo "$line" | awk '{ print $3 / $6 }')
for r in "${rates[@]}"; do
    awk -v l="${r%%:*}" -v ms="${r#*:}" -v fps="$fps" \
        'BEGIN { printf "%s: %.0f ms CPU per second, %.0f frames per second, %.2f ms CPU per frame\n", l, ms, fps, ms / fps }'
done
grep -E "^\[(warning|error)\]" "$log" | head -5 || true
