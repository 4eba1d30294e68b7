#!/bin/sh
# Runs input_bench on a virtual X display (Xvfb), as the game's window would be.
#   bench/frame/input.sh [build folder] [frames]
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")/../.." && pwd)
bench="$here/$build/bin/input_bench"
[ -x "$bench" ] || { echo "no $bench: configure with -DMOONHOLLOW_BENCH=ON and build input_bench" >&2; exit 1; }

n=57
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$home"' EXIT INT TERM
export DISPLAY=":$n"
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 50 ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" "${2:-300}" 2>&1 | grep -v '^\[info\]'
