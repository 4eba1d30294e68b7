#!/usr/bin/env bash
# A stored window size the display can't give (full screen or not) must not keep
# the game from starting: it opens at a size it can have and reaches the title.
#   tests/play/window-stored-size.sh GAME
set -euo pipefail
game=$1
if [ -z "${WINDOW_SIZE_INSIDE_XVFB:-}" ]; then
    WINDOW_SIZE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for prefs in '{"Width":100000,"Height":100000,"FullScreen":1}' '{"Width":16385,"Height":720,"FullScreen":0}' \
             '{"Width":2147483647,"Height":2147483647,"FullScreen":1}'; do
    mkdir -p "$home/config/moonhollow"
    echo "$prefs" > "$home/config/moonhollow/prefs.json"
    set +e
    XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data timeout 15 "$game" > "$home/log" 2>&1 &
    pid=$!
    for _ in $(seq 1 100); do
        grep -q 'Scene Title is active' "$home/log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -TERM "$pid" 2>/dev/null
    wait "$pid"
    set -e
    grep -q 'Scene Title is active' "$home/log" || { echo "with $prefs the game did not start:" >&2; cat "$home/log" >&2; exit 1; }
done
echo "the game starts whatever size is stored"
