#pragma once
// The figures a story's length and variety are judged by, over many random
// playthroughs that keep to the map's rules.
#include "runs.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace storycheck {

struct StoryStats {
    int Runs = 0;
    int FinishedRuns = 0;
    int WordsMedian = 0, WordsMin = 0, WordsMax = 0;  // words shown in a run
    int ChoicesMedian = 0, ChoicesMin = 0, ChoicesMax = 0;
    // Share of the words of a run that the run before it had not shown; the
    // median over consecutive pairs of runs, in percent.
    int NewTextMedianPercent = 0;
    int NewTextMinPercent = 0;
    std::map<std::string, int> Endings;     // "ending" at the end of a run -> runs
    std::vector<std::string> NeverReached;  // knots and stitches with lines that no run showed
};

StoryStats ComputeStats(std::string_view compiledJson, const StoryIndex& index, const RunOptions& options);

// Words in a shown line: the speech without its speaker, split at blanks.
int WordsShown(std::string_view line);

// Several lines for people: minutes are words at 190 a minute.
std::string FormatStats(const StoryStats& stats);

}  // namespace storycheck
