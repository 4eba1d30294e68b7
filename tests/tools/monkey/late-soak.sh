#!/usr/bin/env bash
# late-soak.sh PLAYER PROTAGONIST SEED STEPS POINT SCENE: a short monkey soak that
# begins deep in the story (--from POINT, reached by the scripted route) and
# drifts on from there. It must reach the point, bring SCENE up, end cleanly (no
# error logged, no stuck screen, no sanitizer report) and leave nothing behind.
set -euo pipefail
player=$1 who=$2 seed=$3 steps=$4 point=$5 scene=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp"
status=0
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" TMPDIR="$work/tmp" \
  "$player" --monkey "$seed" --steps "$steps" --protagonist "$who" --from "$point" --drift 0.3 \
  >"$work/soak.jsonl" 2>"$work/soak.err" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the monkey exited $status:"; tail -n 5 "$work/soak.jsonl"; tail -n 20 "$work/soak.err"; exit 1
fi
if ! grep -q "\"start\":\"$point\",\"reached\":true" "$work/soak.jsonl"; then
  echo "the route never reached $point:"; grep '"start"' "$work/soak.jsonl" | head -n 3; exit 1
fi
summary=$(tail -n 1 "$work/soak.jsonl")
case "$summary" in
  *'"summary"'*'"soft_locks":0'*'"errors":[]'*) ;;
  *) echo "no clean summary: $summary"; exit 1 ;;
esac
case "$summary" in
  *'"screens":{'*"\"$scene\":"*'"missed"'*) ;;
  *) echo "$scene never came up: $summary"; exit 1 ;;
esac
if [ -n "$(find "$work/home" "$work/tmp" -mindepth 1 -print -quit)" ]; then
  echo "the monkey left files behind:"; find "$work/home" "$work/tmp" -mindepth 1 | head; exit 1
fi
echo "ok: $summary"
