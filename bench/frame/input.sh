#!/bin/sh
# Runs input_bench on a virtual X display (Xvfb), as the game's window would be.
#   bench/frame/input.sh [build folder] [frames]
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")/../.." && pwd)
bench="$here/$build/bin/input_bench"
[ -x "$bench" ] || { echo "no $bench: configure with -DMOONHOLLOW_BENCH=ON and build input_bench" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT INT TERM
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" "$bench" "${2:-300}" 2>&1 | grep -v '^\[info\]'
