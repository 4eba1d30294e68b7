#!/usr/bin/env bash
# Plays the game itself in a real window under a virtual display, driven by
# xdotool as a person at the keyboard would: Return on the title (New is the
# selected button), 1 for the first protagonist (Pimsy), then Space and 1 until
# the story hands over to its first map. Passes when the log shows the rooms
# and then a map scene active, a choice taken, no error lines, and a clean exit
# when the window is asked to close.
#
#   tests/play/window-game.sh GAME [SECONDS]
#
# GAME is build/bin/moonhollow (or the test build's); SECONDS bounds the play
# (default 90). Needs xvfb-run and xdotool. The game's settings and saves go to
# a temporary folder, never to the user's own.
set -euo pipefail

game=$1
limit=${2:-90}
[ -x "$game" ] || { echo "no game at $game" >&2; exit 1; }
if [ -z "${WINDOW_GAME_INSIDE_XVFB:-}" ]; then
    WINDOW_GAME_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

home=$(mktemp -d)
log=$home/log
pid=
cleanup() {
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
    rm -rf "$home"
}
trap cleanup EXIT
fail() {
    echo "window-game: $*" >&2
    echo "--- log:" >&2
    grep -v '^\s*$' "$log" | tail -25 >&2
    exit 1
}

XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$game" 2>"$log" &
pid=$!

# Waits up to $2 seconds for a log line matching $1.
wait_for() {
    local end=$((SECONDS + $2))
    while [ "$SECONDS" -lt "$end" ]; do
        grep -qE "$1" "$log" && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended early"
        sleep 0.1
    done
    return 1
}

wait_for "The title is ready" 30 || fail "the title never answered"
# Keys go to the window under the pointer (there is no window manager).
xdotool mousemove 640 40
xdotool key Return
# The selection fades in and takes no input until then; 1 is pressed again below anyway.
sleep 1.5
xdotool key 1

map_line="Scene (Interior|Exterior) is active"
end=$((SECONDS + limit))
while [ "$SECONDS" -lt "$end" ] && ! grep -qE "$map_line" "$log"; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended during play"
    xdotool key space
    sleep 0.1
    xdotool key 1
    sleep 0.1
done
grep -qE "$map_line" "$log" || fail "no map scene within $limit s"

# Closing the window quits the game the ordinary way.
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after the window was closed"

scenes=$(sed -nE 's/^\[info\] Scene (.*) is active\.$/\1/p' "$log" | tr '\n' ' ')
case "$scenes" in
    *Title*Bedroom*) ;;
    *) fail "scenes in the wrong order: $scenes" ;;
esac
grep -q "Choosing choice" "$log" || fail "no choice was taken before the map"
grep -qE "Drew [0-9]+ frames" "$log" || fail "the game did not finish its run"
if grep -q '^\[error\]' "$log"; then fail "errors logged"; fi
echo "window-game: $scenes-- $(grep -c 'Choosing choice' "$log") choices, $(grep -c '^\[warning\]' "$log") warnings"
