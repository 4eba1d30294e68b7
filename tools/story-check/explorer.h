#pragma once
// Plays a story's branches breadth-first, as the game would step them: every
// choice, and every map place while the story waits on the map; then a few
// seeded random playthroughs go deeper than the breadth-first bound. Reports what
// goes wrong on the way, dead ends, knots never reached and lines too long for
// the speech bubbles.
#include "checks.h"
#include "runs.h"

#include <string>
#include <string_view>

namespace storycheck {

struct ExploreOptions {
    int MaxStates = 4000;  // states played in all
    int PerStopPoint = 3;  // states played from any one place the story stops at
    // Then whole playthroughs taking random turns, for what breadth-first play
    // within the bound does not get to.
    int RandomWalks = 800;
    int MaxWalkSteps = 2000;  // stops in one playthrough
    unsigned Seed = 1;
    // The largest bubble is 560 units wide at font size 20 (about 55 characters a
    // row) and should not grow past three rows over the stage.
    int MaxLineLength = 160;  // UTF-16 units of the shown text
    // Whole playthroughs keeping to the map's rules, for the checks of the writing.
    RunOptions Runs;
};

struct ExploreResult {
    int States = 0;
    bool HitBound = false;  // MaxStates was reached; unreached knots are then not reported
};

ExploreResult Explore(std::string_view compiledJson, const StoryIndex& index, const GameFacts& facts,
                      const ExploreOptions& options, Report& report);

// Length of a UTF-8 text in UTF-16 units.
int Utf16Length(std::string_view text);

}  // namespace storycheck
