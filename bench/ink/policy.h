#pragma once
// The deterministic playthrough shared by every benchmark mode. bench.js does
// exactly the same on inkjs, so both runtimes play the same lines.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ink/story.h"

namespace inkbench {

constexpr int STORY_SEED = 1;            // the story's random seed, set after every (re)start
constexpr uint32_t POLICY_SEED = 12345;  // seed of the choice policy
constexpr long PLAYTHROUGH_LINES = 200000;
// The speed of a playthrough is the best of this many: one alone is at the
// mercy of whatever else the machine runs meanwhile. bench.js does the same.
constexpr int PLAYTHROUGHS = 5;
// ... and at least this many seconds of them, so that a runtime whose
// playthrough takes a fraction of a second gets as many chances at a quiet
// moment as one whose playthrough takes seconds.
constexpr double PLAYTHROUGH_SECONDS = 5;
constexpr long SAVE_AFTER_CHOICES = 30;      // where the save/restore benchmarks take their state
constexpr int MAX_FRUITLESS_RESTARTS = 100;  // a story that fails at once every time

// 32-bit LCG; the index is taken from the high half, modulo the choice count.
class ChoicePolicy {
public:
    explicit ChoicePolicy(uint32_t seed = POLICY_SEED) : state_(seed) {}
    int Pick(int count) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(count));
    }

private:
    uint32_t state_;
};

struct Progress {
    long Lines = 0;
    long Choices = 0;
    long Restarts = 0;
    long Errors = 0;
};

inline void Restart(ink::Story& story) {
    story.ResetState();
    story.SetRandomSeed(STORY_SEED);
}

// Plays until stop(progress, story) holds: continue while possible, pick a
// choice with the policy when offered, restart at an end or a story error.
// sink gets Line(text), Choice(index) and Restart(wasError).
template <class Stop, class Sink>
void Play(ink::Story& story, ChoicePolicy& policy, Progress& progress, Stop stop, Sink& sink) {
    int fruitless = 0;
    while (!stop(progress, story)) {
        if (story.CanContinue()) {
            std::string text;
            bool failed = false;
            try {
                text = story.Continue();
            } catch (const ink::StoryError&) { failed = true; }
            if (failed || story.HasError()) {
                ++progress.Errors;
                ++progress.Restarts;
                sink.Restart(true);
                Restart(story);
                if (++fruitless > MAX_FRUITLESS_RESTARTS) throw std::runtime_error("the story fails at every start");
                continue;
            }
            fruitless = 0;
            ++progress.Lines;
            sink.Line(text);
        } else if (const auto& choices = story.CurrentChoices(); !choices.empty()) {
            const int index = policy.Pick(static_cast<int>(choices.size()));
            sink.Choice(index);
            story.ChooseChoiceIndex(index);
            ++progress.Choices;
        } else {
            ++progress.Restarts;
            sink.Restart(false);
            Restart(story);
            if (++fruitless > MAX_FRUITLESS_RESTARTS) throw std::runtime_error("the story ends at every start");
        }
    }
}

struct NoSink {
    void Line(const std::string&) {}
    void Choice(int) {}
    void Restart(bool) {}
};

inline auto UntilLines(long lines) {
    return [lines](const Progress& p, const ink::Story&) { return p.Lines >= lines; };
}

// At a choice point after the given number of choices.
inline auto UntilChoicePoint(long choices) {
    return [choices](const Progress& p, const ink::Story& s) {
        return p.Choices >= choices && !s.CanContinue() && !s.CurrentChoices().empty();
    };
}

}  // namespace inkbench
