#!/bin/sh
# Runs a command with a private sound server, as on a player's desktop: PulseAudio
# with a null sink, in a temporary runtime folder, gone when the command ends.
#   bench/frame/with-pulse.sh env SDL_AUDIODRIVER=pulseaudio bench/frame/window.sh title
# Needs pulseaudio (apt-get install --no-install-recommends pulseaudio).
set -eu
command -v pulseaudio >/dev/null || { echo "needs pulseaudio" >&2; exit 1; }
run=$(mktemp -d)
home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$run" PULSE_RUNTIME_PATH="$run/pulse"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=bench" \
    -L "module-native-protocol-unix socket=$run/pulse/native auth-anonymous=1" >"$run/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$run" "$home"' EXIT INT TERM
export PULSE_SERVER="unix:$run/pulse/native"
i=0
until [ -S "$run/pulse/native" ]; do
    i=$((i + 1))
    [ $i -lt 50 ] || { echo "the sound server did not start:" >&2; cat "$run/server.log" >&2; exit 1; }
    sleep 0.1
done
"$@"
