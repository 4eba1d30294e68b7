#!/usr/bin/env bash
# short-soak.sh PLAYER PROTAGONIST SEED STEPS: a short monkey soak of the real game.
# It must end cleanly (no error logged, no stuck screen, no sanitizer report),
# play the same way twice from the same seed, and leave the home it was given,
# and the temporary folder, as they were: the monkey keeps to a home of its own.
set -euo pipefail
player=$1 who=$2 seed=$3 steps=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp"
run() {
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" TMPDIR="$work/tmp" \
    "$player" --monkey "$seed" --steps "$steps" --protagonist "$who" >"$1" 2>"$1.err"
}
status=0
run "$work/first.jsonl" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the monkey exited $status:"; tail -n 5 "$work/first.jsonl"; tail -n 20 "$work/first.jsonl.err"; exit 1
fi
summary=$(tail -n 1 "$work/first.jsonl")
case "$summary" in
  *'"summary"'*'"soft_locks":0'*'"errors":[]'*) ;;
  *) echo "no clean summary: $summary"; exit 1 ;;
esac
case "$summary" in
  *'"_ChooseYourCharacter"'*) ;;
  *) echo "the monkey never reached the character selection: $summary"; exit 1 ;;
esac
run "$work/second.jsonl"
if ! cmp -s "$work/first.jsonl" "$work/second.jsonl"; then
  echo "the same seed played differently:"; diff "$work/first.jsonl" "$work/second.jsonl" | head -n 20; exit 1
fi
if [ -n "$(find "$work/home" "$work/tmp" -mindepth 1 -print -quit)" ]; then
  echo "the monkey left files behind:"; find "$work/home" "$work/tmp" -mindepth 1 | head; exit 1
fi
echo "ok: $summary"
