#!/bin/sh
# The game's CPU cost in a real window: the shipped game on a virtual X display
# (Xvfb, 1280x720, SDL's software renderer), measured per thread with perf.
#
#   bench/frame/window.sh [title|typing|still] [seconds] [build folder]
#
# Seconds default to 10 for the title and 6 for typing.
#
# title:  the title screen with its ambient motion, after it has settled.
# still:  the title with "No fades or slides" on ({"ReduceMotion": 1}): nothing moves.
# typing: the first line of the story typing at the slowest text speed
#         (prefs.json {"TextDelay": 1}); Return, Return, Space start it.
#
# Frames are counted with perf uprobes on libSDL2: SDL_PollEvent (one a frame
# stepped) and SDL_UpdateWindowSurfaceRects / SDL_RenderPresent (frames sent
# to the window). It needs perf, Xvfb and xdotool, and root for the probes.
# Prints the load average, each thread's share of a core, and the CPU of the
# whole process per stepped frame.
set -eu

what=${1:-title}
# The story's first line types for about 8 s at this speed: measure inside it.
if [ "$what" = typing ]; then seconds=${2:-6}; else seconds=${2:-10}; fi
build=${3:-build}
here=$(cd "$(dirname "$0")/../.." && pwd)
game="$here/$build/bin/moonhollow"
sdl=$(ldd "$game" | awk '/libSDL2-2.0.so/ {print $3}')
[ -x "$game" ] || { echo "no $game: build the game first" >&2; exit 1; }
[ -n "$sdl" ] || { echo "cannot find the game's libSDL2" >&2; exit 1; }

for fn in SDL_PollEvent SDL_UpdateWindowSurfaceRects SDL_RenderPresent; do
    perf probe -l 2>/dev/null | grep -q "probe_libSDL2:$fn " ||
        perf probe -q -x "$sdl" "$fn" >/dev/null 2>&1 ||
        { echo "cannot add a perf probe on $fn (needs root and tracefs)" >&2; exit 1; }
done

# A display number nobody uses.
n=77
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
mkdir -p "$XDG_CONFIG_HOME/moonhollow"
case "$what" in
typing) echo '{"TextDelay": 1}' >"$XDG_CONFIG_HOME/moonhollow/prefs.json" ;;
still) echo '{"ReduceMotion": 1}' >"$XDG_CONFIG_HOME/moonhollow/prefs.json" ;;
esac

xvfb=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT INT TERM

Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$n"
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 50 ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" >"$home/game.log" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || true
sleep 4  # the title's fade-in
if [ "$what" = typing ]; then
    xdotool key Return
    sleep 1
    xdotool key Return
    sleep 2
    xdotool key space
    sleep 0.5
fi

load=$(cut -d' ' -f1-3 /proc/loadavg)
perf stat --per-thread -x, -e task-clock,probe_libSDL2:SDL_PollEvent,probe_libSDL2:SDL_UpdateWindowSurfaceRects,probe_libSDL2:SDL_RenderPresent \
    -p "$pid" -o "$home/stat.csv" -- sleep "$seconds" >/dev/null 2>&1
kill -0 "$pid" 2>/dev/null || { echo "the game ended early:" >&2; cat "$home/game.log" >&2; exit 1; }

awk -F, -v secs="$seconds" -v load="$load" -v what="$what" '
    /^#/ || NF < 4 { next }
    {
        thread = $1; value = $2; event = $4
        if (event ~ /^task-clock/) {
            ms[thread] += value; total += value
            if (thread ~ /^music-decode/) decode += value
        }
        else if (event ~ /SDL_PollEvent/) polls += value
        else if (event ~ /SDL_UpdateWindowSurfaceRects|SDL_RenderPresent/) shown += value
    }
    END {
        printf "%s, %d s, load average %s\n", what, secs, load
        for (t in ms) if (ms[t] > 0.5) printf "  %-24s %6.2f %% of a core\n", t, ms[t] / (secs * 10)
        printf "  whole process            %6.2f %% of a core\n", total / (secs * 10)
        printf "  frames stepped %.1f a second, sent to the window %.1f a second\n", polls / secs, shown / secs
        if (polls > 0) printf "  CPU per stepped frame    %6.3f ms (whole process)\n", total / polls
        # A track is decoded once, when it is first played: not a cost of every frame.
        if (polls > 0 && decode > 0)
            printf "  without decoding music  %6.3f ms a frame, %.2f %% of a core\n", (total - decode) / polls, (total - decode) / (secs * 10)
    }' "$home/stat.csv"
