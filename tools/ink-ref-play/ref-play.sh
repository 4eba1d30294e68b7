#!/bin/sh
# The reference player as a standalone executable, for checking the
# differential harness itself: cmake -DINK_PLAY_EXECUTABLE=.../ref-play.sh
exec node "$(dirname "$0")/ref-play.js" "$@"
