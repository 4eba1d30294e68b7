#pragma once
// Faults of the writing that whole playthroughs show: a character speaking
// while not on stage, a player line without its mood tag, a room the story's
// music function has no track for, a passage a run reaches twice with exactly
// the same lines, and a character who appears or gains reputation before
// being met. Each is reported with the knot and stitch it happens in.
#include "checks.h"
#include "runs.h"

#include <string_view>

namespace storycheck {

void CheckContent(std::string_view compiledJson, const StoryIndex& index, const GameFacts& facts,
                  const RunOptions& options, Report& report);

}  // namespace storycheck
