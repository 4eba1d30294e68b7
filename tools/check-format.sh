#!/bin/sh
# Checks that the C++ sources keep the layout of .clang-format (Debian's clang-format).
# Lists the files that would change and exits 1 when there are any; changes nothing.
#   tools/check-format.sh [FILE...]   (default: every source of engine, game, ink, tools, tests)
set -eu
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "check-format: $formatter not found (apt-get install clang-format)" >&2
  exit 2
fi
if [ "$#" -eq 0 ]; then
  set -- $(git ls-files 'engine/*.h' 'engine/*.cpp' 'game/*.h' 'game/*.cpp' 'ink/*.h' 'ink/*.cpp' \
                        'tools/*.h' 'tools/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp')
fi
status=0
for f in "$@"; do
  if ! "$formatter" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "$f"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "check-format: every file keeps the layout"
exit "$status"
