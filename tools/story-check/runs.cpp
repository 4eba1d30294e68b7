/*
 * Plays a story over and over with random turns and tells a RunWatcher about each run. PlayAll
 * puts the story back to its starting state before a run, and PlayOne then alternates between
 * taking lines until the story stops and answering that stop, with a choice or with a way off the
 * map. One generator, seeded from the options, drives both the turns and the story's own seed, so
 * its state carries on from run to run and makes them differ.
 */
#include "runs.h"

#include "game_facts.h"
#include "map_ways.h"

#include "story/parser.h"
#include "util/text.h"

namespace storycheck {

using Larkspur::Utils::Parser;
using Larkspur::Utils::Text::Trim;

namespace {

// A missing or non-integer variable reads as 0, so a story without showMap ends where its choices
// run out.
int Int(const ink::Story& story, const std::string& name) {
    auto v = story.GetVariable(name);
    return v && v->IsInt() ? v->AsInt() : 0;
}

}  // namespace

namespace {

// Keeps references to the index, options and watcher, which must outlive it.
class Runner {
public:
    Runner(std::string_view json, const StoryIndex& index, const RunOptions& options, RunWatcher& watcher)
        : story_(json), index_(index), options_(options), watcher_(watcher), random_(options.Seed) {}

    void PlayAll() {
        std::string start = story_.StateToJson();
        for (int run = 0; run < options_.Runs; ++run) {
            story_.LoadStateJson(start);
            // The mask keeps 31 bits, so the seed never turns negative as an int.
            story_.SetRandomSeed(int(random_() & 0x7fffffff));
            watcher_.BeginRun();
            const long picks = picks_;
            bool finished = false;
            try {
                finished = PlayOne();
            } catch (const std::exception&) {
                finished = false;  // the explorer reports the story's own errors
            }
            // Reached after an exception too, so each BeginRun gets its EndRun.
            watcher_.EndRun(story_, finished);
            if (options_.StopAtARepeat && picks_ == picks && !index_.DrawsRandomNumbers()) break;
        }
    }

private:
    // n must be at least 1, since 0 - 1 would wrap to a huge bound; callers rule out empty lists
    // first. The count of picks lets PlayAll notice a run without random turns.
    std::size_t Pick(std::size_t n) {
        ++picks_;
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    // The game sets the minigame's result before the story goes on.
    void ReportMinigame(const std::string& line) {
        std::string game = Parser::GetMinigameName(line);
        if (game == "fizzlepop" && story_.HasVariable("FizzlepopResult")) {
            static const char* results[] = {"won", "lost", "drawn"};
            story_.SetVariable("FizzlepopResult", ink::Value::String(results[Pick(3)]));
        }
        // Pick(16) gives 0 to 15, so scores run from 0 to 120000 in steps of 8000.
        if (game == "hexblast" && story_.HasVariable("HexblastScore"))
            story_.SetVariable("HexblastScore", ink::Value::Int(int(Pick(16)) * 8000));
    }

    // True when the story came to its end.
    bool PlayOne() {
        std::string echo;
        bool confirming = false;
        // A step is one stop with all the lines before it, so MaxSteps bounds the stops. Running
        // out of steps counts as unfinished.
        for (int step = 0; step < options_.MaxSteps; ++step) {
            while (story_.CanContinue()) {
                std::string path = story_.CurrentPathString();
                // The path is taken before Continue moves the story on; an empty one keeps the
                // last known place.
                if (!path.empty()) where_ = index_.Where(path);
                RunLine line;
                line.Text = Trim(story_.Continue());
                if (story_.HasError()) return false;
                // Text that belongs to a single knot corrects the place. With where_ at
                // "hall.night", the knot "hall" changes nothing and keeps the stitch, while
                // "attic" replaces it.
                if (auto text = index_.TextPrinting(line.Text)) {
                    const auto& printing = index_.KnotsOf(*text);
                    if (printing.size() == 1) {
                        std::string_view knot = index_.KnotName(printing[0]);
                        if (std::string_view(where_).substr(0, where_.find('.')) != knot) where_ = knot;
                    }
                }
                line.Where = where_;
                line.Tags = story_.CurrentTags();
                line.Directive = Parser::IsDirective(line.Text);
                line.Echo = !echo.empty() && line.Text == echo;
                // Cleared even after an empty line, so only the first line after a choice can be
                // an echo.
                echo.clear();
                if (line.Text.empty()) continue;
                if (line.Directive && Parser::IsMinigameDirective(line.Text)) ReportMinigame(line.Text);
                watcher_.Line(line, story_);
            }
            const auto& choices = story_.CurrentChoices();
            if (!choices.empty()) {
                // At a place's confirmation the player has pressed the place to go there.
                std::size_t i = confirming ? 0 : Pick(choices.size());
                watcher_.Chose(where_, choices[i], confirming);
                echo = Trim(choices[i].Text);
                confirming = false;
                story_.ChooseChoiceIndex(int(i));
                continue;
            }
            // With no choices left, the story is either over or waiting on the map.
            if (Int(story_, "showMap") == 0 || story_.RanIntoEnd()) return true;
            auto ways = MapWays();
            if (ways.empty()) return false;
            const std::string& way = ways[Pick(ways.size())];
            if (way != "map.exterior") {
                // Set before the jump so that the passage sees it, and in the variable's own type:
                // true for a bool, otherwise 1. The way outside needs no confirmation.
                auto flag = story_.GetVariable("showMapConfirmation");
                story_.SetVariable("showMapConfirmation",
                                   flag && flag->IsBool() ? ink::Value::Bool(true) : ink::Value::Int(1));
                confirming = true;
            } else if (!index_.HasPath("map", "exterior")) {
                return false;
            }
            if (way != "map.exterior" && !index_.FindKnot(way)) return false;
            story_.ChoosePathString(way);
        }
        return false;
    }

    // Where a player could send the story from the map it waits on.
    std::vector<std::string> MapWays() const {
        if (options_.Plans) return MapWaysNow(story_, *options_.Plans, index_).Ways;
        std::vector<std::string> ways;
        // The length test leaves out a knot named just "Map".
        for (const auto& knot : index_.Knots())
            if (knot.Name.size() > 3 && knot.Name.ends_with("Map")) ways.push_back(knot.Name);
        if (index_.HasPath("map", "exterior")) ways.emplace_back("map.exterior");
        return ways;
    }

    ink::Story story_;
    const StoryIndex& index_;
    const RunOptions& options_;
    RunWatcher& watcher_;
    std::mt19937 random_;
    long picks_ = 0;  // random turns taken
    std::string where_;
};

}  // namespace

void PlayRuns(std::string_view compiledJson, const StoryIndex& index, const RunOptions& options, RunWatcher& watcher) {
    Runner(compiledJson, index, options, watcher).PlayAll();
}

}  // namespace storycheck
