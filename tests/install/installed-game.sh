#!/usr/bin/env bash
# Installs the build into a temporary prefix, then plays the installed QA player
# through a whole story from another working directory: the installed game must
# find its own assets (share/moonhollow beside bin/), never the checkout's.
#   installed-game.sh BUILD_DIR STORY.json
set -euo pipefail
build=$1 story=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/moonhollow bin/moonhollow-play bin/moonhollow-shot bin/story-check bin/ink-play \
         share/moonhollow/SceneConfig.json share/moonhollow/stories/Pimsy.json \
         share/doc/moonhollow/LICENSE share/doc/moonhollow/copyright share/doc/moonhollow/Andika-LICENSE.txt \
         share/applications/org.larkspur.Moonhollow.desktop share/metainfo/org.larkspur.Moonhollow.metainfo.xml \
         share/icons/hicolor/48x48/apps/org.larkspur.Moonhollow.png \
         share/icons/hicolor/scalable/apps/org.larkspur.Moonhollow.svg \
         share/man/man6/moonhollow.6.gz share/man/man1/moonhollow-play.1.gz; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ ! -L "$prefix/share/moonhollow" ] || { echo "share/moonhollow is a link, not a copy" >&2; exit 1; }

# Another working directory, and a relocated copy of the prefix: the assets are
# found from the executable alone. A temporary home keeps the real one untouched.
mkdir -p "$work/elsewhere" "$work/home"
mv "$prefix" "$work/moved"
cp "$story" "$work/story.json"
cd "$work/elsewhere"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
unset MOONHOLLOW_ASSETS
out=$("$work/moved/bin/moonhollow-play" --story "$work/story.json" --choices 3,1)
grep -q '"gameover"' <<<"$out" || { echo "the installed game did not reach the end screen" >&2; exit 1; }
grep -q '"title"' <<<"$out" || { echo "the installed game did not return to the title" >&2; exit 1; }

# A folder without assets named by MOONHOLLOW_ASSETS is reported and passed over.
MOONHOLLOW_ASSETS=$work/elsewhere "$work/moved/bin/moonhollow-play" --story "$work/story.json" --choices 3,1 \
  2>"$work/stderr" >/dev/null
grep -q 'MOONHOLLOW_ASSETS' "$work/stderr" || { echo "a wrong MOONHOLLOW_ASSETS was not reported" >&2; exit 1; }

# With no assets anywhere the tools say so and exit 2.
rm -rf "$work/moved/share/moonhollow"
set +e
"$work/moved/bin/story-check" "$work/story.json" 2>"$work/stderr"
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "cannot find the game's assets" "$work/stderr" ||
  { echo "missing assets gave status $status: $(cat "$work/stderr")" >&2; exit 1; }
echo "installed game plays from $work/moved"
