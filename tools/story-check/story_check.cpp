/*
 * Runs the checks on one compiled story and gathers their findings in a single report. The story
 * is parsed first, then checked as it stands, then explored, then played through; text that cannot
 * be parsed ends the check at once.
 */
#include "story_check.h"

#include "content_checks.h"

#include <ink/story.h>

#include <optional>

namespace storycheck {

CheckOutcome CheckStory(std::string_view compiledJson, const std::filesystem::path& assetsRoot,
                        const ExploreOptions& options) {
    CheckOutcome outcome;
    std::optional<StoryIndex> index;
    std::optional<ink::Story> story;
    try {
        index.emplace(compiledJson);
        story.emplace(compiledJson);
    } catch (const std::exception& e) {
        outcome.Unreadable = e.what();
        return outcome;
    }
    GameFacts facts(assetsRoot);
    Report& report = outcome.Problems;
    CheckGlobals(*story, facts, report);
    CheckAcquaintances(*index, facts, report);
    CheckMapPassages(*index, facts, report);
    CheckLiterals(*index, facts, report);
    // Exploring and playing each have their own try, so a failure in one becomes a reported
    // problem and the other still runs.
    try {
        outcome.Explored = Explore(compiledJson, *index, facts, options, report);
    } catch (const std::exception& e) { report.Add("", std::string("exploring the story failed: ") + e.what()); }
    try {
        // A copy, as the caller's options are const. Plans points into facts, which lives until
        // the function returns.
        RunOptions runs = options.Runs;
        runs.Plans = facts.Maps();
        CheckContent(compiledJson, *index, facts, runs, report);
    } catch (const std::exception& e) { report.Add("", std::string("playing the story through failed: ") + e.what()); }
    return outcome;
}

}  // namespace storycheck
