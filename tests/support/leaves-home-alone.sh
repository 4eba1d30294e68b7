#!/usr/bin/env bash
# Runs a test program by hand, as a developer would, with HOME set to a folder
# standing for the real home (and no XDG folders), and fails if anything was
# written there: the program must keep to the private home it makes itself.
#   leaves-home-alone.sh PROGRAM GTEST_FILTER
set -euo pipefail
program=${1:?usage: leaves-home-alone.sh PROGRAM GTEST_FILTER}
filter=${2:?usage: leaves-home-alone.sh PROGRAM GTEST_FILTER}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" "$program" --gtest_filter="$filter" > "$home.log" 2>&1 ||
  { cat "$home.log"; rm -f "$home.log"; exit 1; }
rm -f "$home.log"
left=$(cd "$home" && find . -mindepth 1 | head -20)
if [ -n "$left" ]; then
  echo "the test program wrote into the home it was given:" >&2
  echo "$left" >&2
  exit 1
fi
echo "nothing written into the given home"
