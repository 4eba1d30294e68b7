// story-check STORY.json [--assets DIR] [--max-states N] [--line-limit N] [--per-point N] [--walks N] [--seed N]
// [--runs N] [--stats] [--verbose]
//
// Checks a compiled story against what the game needs from it and prints each
// problem on one line, prefixed with where it is (knot or knot.stitch). With
// --stats it then prints the length and variety of a run, over --runs whole
// playthroughs that keep to the map's rules (500 unless told). Exits 0
// when there is none, 1 when there are problems, 2 for unusable arguments or a
// story that cannot be read.
#include "story_check.h"

#include "game_facts.h"
#include "stats.h"

#include "app/launch.h"

#include "engine/data_file.h"
#include "engine/log.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: story-check STORY.json [--assets DIR] [--max-states N] [--line-limit N] [--per-point N] "
                 "[--walks N] [--seed N] [--runs N] [--stats] [--verbose]\n");
    return 2;
}

bool ParsePositive(const char* text, int& out) {
    auto end = text + std::strlen(text);
    auto r = std::from_chars(text, end, out);
    return r.ec == std::errc() && r.ptr == end && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string storyFile;
    std::filesystem::path assets;
    storycheck::ExploreOptions options;
    bool verbose = false;
    bool stats = false;
    int statRuns = 500;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--assets" && hasValue)
            assets = argv[++i];
        else if (a == "--max-states" && hasValue) {
            if (!ParsePositive(argv[++i], options.MaxStates)) return Usage();
        } else if (a == "--line-limit" && hasValue) {
            if (!ParsePositive(argv[++i], options.MaxLineLength)) return Usage();
        } else if (a == "--per-point" && hasValue) {
            if (!ParsePositive(argv[++i], options.PerStopPoint)) return Usage();
        } else if (a == "--seed" && hasValue) {
            int seed = 0;
            if (!ParsePositive(argv[++i], seed)) return Usage();
            options.Seed = static_cast<unsigned>(seed);
        } else if (a == "--walks" && hasValue) {
            if (!ParsePositive(argv[++i], options.RandomWalks)) return Usage();
        } else if (a == "--runs" && hasValue) {
            if (!ParsePositive(argv[++i], statRuns)) return Usage();
        } else if (a == "--stats")
            stats = true;
        else if (a == "--verbose")
            verbose = true;
        else if (!a.empty() && a[0] != '-' && storyFile.empty())
            storyFile = a;
        else
            return Usage();
    }
    if (storyFile.empty()) return Usage();
    if (assets.empty()) assets = Larkspur::Moonhollow::App::FindAssetsRootOrExit(argv[0], "story-check");
    if (!verbose) engine::log::SetConsoleEnabled(false);

    std::string error;
    auto text = engine::data_file::Read(storyFile, error);
    if (!text) {
        std::fprintf(stderr, "story-check: cannot read %s: it %s\n", storyFile.c_str(), error.c_str());
        return 2;
    }

    storycheck::CheckOutcome outcome = storycheck::CheckStory(*text, assets, options);
    if (!outcome.Unreadable.empty()) {
        std::fprintf(stderr, "story-check: %s is not a usable compiled story: %s\n", storyFile.c_str(),
                     outcome.Unreadable.c_str());
        return 2;
    }
    for (const auto& problem : outcome.Problems.Problems())
        std::printf("%s\n", storycheck::Report::Format(problem).c_str());
    if (outcome.Explored.HitBound)
        std::fprintf(stderr, "story-check: stopped exploring after %d states; unreached knots not reported\n",
                     outcome.Explored.States);
    std::fprintf(stderr, "story-check: %zu problem(s), %d state(s) explored\n", outcome.Problems.Problems().size(),
                 outcome.Explored.States);
    if (stats) {
        storycheck::GameFacts facts(assets);
        storycheck::RunOptions runs;
        runs.Runs = statRuns;
        runs.Plans = facts.Maps();
        storycheck::StoryIndex index(*text);
        std::printf("%s", storycheck::FormatStats(storycheck::ComputeStats(*text, index, runs)).c_str());
    }
    return outcome.Problems.Empty() ? 0 : 1;
}
