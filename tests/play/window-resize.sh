#!/usr/bin/env bash
# The window comes back where and as large as it was left, takes clicks through
# the bars of a letterboxed picture, and keeps a new size for the next start.
#   tests/play/window-resize.sh GAME
set -euo pipefail
game=$1
if [ -z "${WINDOW_RESIZE_INSIDE_XVFB:-}" ]; then
    WINDOW_RESIZE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/moonhollow"
echo '{"Width":1000,"Height":600,"WindowX":300,"WindowY":200,"FullScreen":0}' > "$home/config/moonhollow/prefs.json"
XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data timeout 60 "$game" > "$home/log" 2>&1 &
pid=$!
for _ in $(seq 1 150); do
    grep -q 'Scene Title is active' "$home/log" && break
    sleep 0.1
done
sleep 1
win=$(xdotool search --sync --name '^Moonhollow$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "300,200,1000,600" ] || { echo "opened at $X,$Y ${WIDTH}x$HEIGHT, not as stored" >&2; exit 1; }
# Taller than 16:9: a 1000x562 picture between bars above and below.
xdotool windowsize "$win" 1000 900
sleep 1.5
# The title's Quit button, at (0.627, 0.857) of the picture.
picture_h=$((1000 * 9 / 16))
top=$(((900 - picture_h) / 2))
xdotool mousemove --window "$win" 627 $((top + picture_h * 857 / 1000)) click 1
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    echo "a click on Quit through the bars did not reach it" >&2
    cat "$home/log" >&2
    exit 1
fi
grep -q '"Height": 900' "$home/config/moonhollow/prefs.json" ||
    { echo "the new size was not kept:" >&2; cat "$home/config/moonhollow/prefs.json" >&2; exit 1; }
echo "the window opened as stored, took a click through its bars and kept its new size"
