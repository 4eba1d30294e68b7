/*
 * Turns random playthroughs into figures on length, variety and coverage. ComputeStats passes a
 * StatsWatcher to PlayRuns, which fills it run by run; only then does Result reduce the collected
 * runs to medians, ranges and unreached places. FormatStats writes the outcome as text.
 */
#include "stats.h"

#include "story/parser.h"
#include "util/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace storycheck {

using Larkspur::Utils::Parser;
using Larkspur::Utils::Text::Trim;

int WordsShown(std::string_view line) {
    // Only a colon followed by a blank marks a speaker: "10:30 sharp" is counted whole, as 2
    // words.
    std::string text = line.find(": ") == std::string_view::npos ? std::string(line) : Trim(Parser::Speech(line));
    std::istringstream words(text);
    int count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

namespace {

struct Run {
    int Words = 0;
    int Choices = 0;
    std::map<std::string, int> Lines;  // shown line -> its words
};

class StatsWatcher : public RunWatcher {
public:
    void BeginRun() override { current_ = Run{}; }

    void Line(const RunLine& line, const ink::Story&) override {
        // Directives and echoes are not seen by the player, so they add no words and do not mark
        // their knot as shown.
        if (line.Directive || line.Echo) return;
        int words = WordsShown(line.Text);
        current_.Words += words;
        // A line repeated within a run adds to Words each time but is kept once here, so the
        // new-text share is taken over distinct lines.
        current_.Lines.emplace(line.Text, words);
        shownIn_.insert(line.Where);
    }

    void Chose(const std::string&, const ink::Choice&, bool onMap) override {
        if (!onMap) ++current_.Choices;
    }

    void EndRun(const ink::Story& story, bool finished) override {
        if (finished) {
            auto ending = story.GetVariable("ending");
            // Unfinished runs have no entry. A finished run without the variable is counted under
            // the empty name, printed as "(none)".
            ++endings_[ending ? ending->ToString() : ""];
        }
        finished_ += finished ? 1 : 0;
        // Moving empties the current run for good; BeginRun must assign a fresh one before more
        // lines arrive.
        runs_.push_back(std::move(current_));
    }

    StoryStats Result(const StoryIndex& index) const {
        StoryStats stats;
        stats.Runs = int(runs_.size());
        stats.FinishedRuns = finished_;
        stats.Endings = endings_;
        // The minimum and maximum below are dereferenced, which needs at least one run.
        if (runs_.empty()) return stats;
        std::vector<int> words, choices, fresh;
        for (const auto& run : runs_) {
            words.push_back(run.Words);
            choices.push_back(run.Choices);
        }
        // Starts at the second run, as the first has nothing to be compared with. If 120 of a
        // run's 400 words were not in the run before, it scores 30; fractions are cut off. A run
        // without words is left out, which also avoids dividing by zero.
        for (std::size_t i = 1; i < runs_.size(); ++i) {
            const Run& before = runs_[i - 1];
            const Run& after = runs_[i];
            int total = 0, unseen = 0;
            for (const auto& [text, count] : after.Lines) {
                total += count;
                if (!before.Lines.count(text)) unseen += count;
            }
            if (total > 0) fresh.push_back(unseen * 100 / total);
        }
        // Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper
        // middle value: 10, 20, 30, 40 yields 30.
        auto median = [](std::vector<int> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0 : v[v.size() / 2];
        };
        stats.WordsMedian = median(words);
        stats.WordsMin = *std::min_element(words.begin(), words.end());
        stats.WordsMax = *std::max_element(words.begin(), words.end());
        stats.ChoicesMedian = median(choices);
        stats.ChoicesMin = *std::min_element(choices.begin(), choices.end());
        stats.ChoicesMax = *std::max_element(choices.begin(), choices.end());
        stats.NewTextMedianPercent = median(fresh);
        stats.NewTextMinPercent = fresh.empty() ? 0 : *std::min_element(fresh.begin(), fresh.end());
        // A knot counts as reached when it or one of its stitches was shown. If none was, only the
        // knot is listed, not its stitches as well; otherwise each unshown stitch is listed by
        // itself.
        for (const auto& knot : index.Knots()) {
            if (!knot.HasText) continue;
            if (!shownIn_.count(knot.Name)) {
                bool anyStitch = false;
                for (const auto& stitch : knot.Stitches) anyStitch |= shownIn_.count(knot.Name + "." + stitch) > 0;
                if (!anyStitch) {
                    stats.NeverReached.push_back(knot.Name);
                    continue;
                }
            }
            for (const auto& stitch : knot.Stitches)
                if (!shownIn_.count(knot.Name + "." + stitch)) stats.NeverReached.push_back(knot.Name + "." + stitch);
        }
        return stats;
    }

private:
    Run current_;
    std::vector<Run> runs_;
    int finished_ = 0;
    std::map<std::string, int> endings_;
    std::set<std::string> shownIn_;
};

double Minutes(int words) { return words / 190.0; }

}  // namespace

StoryStats ComputeStats(std::string_view compiledJson, const StoryIndex& index, const RunOptions& options) {
    StatsWatcher watcher;
    PlayRuns(compiledJson, index, options, watcher);
    return watcher.Result(index);
}

std::string FormatStats(const StoryStats& s) {
    std::string out = fmt::format("runs: {} ({} reached an ending)\n", s.Runs, s.FinishedRuns);
    out += fmt::format("words shown per run: median {} ({:.1f} min at 190 a minute), range {}-{} ({:.1f}-{:.1f} min)\n",
                       s.WordsMedian, Minutes(s.WordsMedian), s.WordsMin, s.WordsMax, Minutes(s.WordsMin),
                       Minutes(s.WordsMax));
    out += fmt::format("choices per run: median {}, range {}-{}\n", s.ChoicesMedian, s.ChoicesMin, s.ChoicesMax);
    out +=
        fmt::format("new text in a second run: median {}%, lowest {}%\n", s.NewTextMedianPercent, s.NewTextMinPercent);
    out += "endings:\n";
    // Shares are of all runs, so they add up to less than 100% when some did not finish: 125 of
    // 500 runs gives 25.0%.
    for (const auto& [ending, count] : s.Endings)
        out += fmt::format("  {:<12} {:>5} ({:.1f}%)\n", ending.empty() ? "(none)" : ending, count,
                           s.Runs ? 100.0 * count / s.Runs : 0.0);
    out += fmt::format("scenes never reached: {}\n", s.NeverReached.size());
    for (const auto& where : s.NeverReached) out += "  " + where + "\n";
    return out;
}

}  // namespace storycheck
