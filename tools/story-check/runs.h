#pragma once
// Whole playthroughs taken the way a player takes them: random choices, and on
// the map only the places the game's map would let the player press. The
// minigames report a random result, as the game does when they end. Whoever
// watches a run is told every step.
#include "story_index.h"

#include <ink/story.h>

#include "map/place_rules.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace storycheck {

// One line the story gave out, as the game would take it.
struct RunLine {
    std::string Where;  // "knot" or "knot.stitch"
    std::string Text;   // trimmed
    std::vector<std::string> Tags;
    bool Directive = false;
    bool Echo = false;  // the chosen option's text repeated, which the game drops unseen
};

class RunWatcher {
public:
    virtual ~RunWatcher() = default;
    virtual void BeginRun() {}
    // Called after the story has produced the line; the story's variables are
    // as the game sees them while the line is on screen.
    virtual void Line(const RunLine& line, const ink::Story& story) = 0;
    virtual void Chose(const std::string& /*where*/, const ink::Choice& /*choice*/, bool /*onMap*/) {}
    virtual void EndRun(const ink::Story& /*story*/, bool /*finished*/) {}
};

struct RunOptions {
    int Runs = 200;
    unsigned Seed = 7;
    int MaxSteps = 4000;  // lines and stops in one run
    // Stop once a run took no random turn in a story that draws no random
    // numbers: every later run would repeat it.
    bool StopAtARepeat = false;
    // The game's map rules; without them every place's passage is open.
    const Larkspur::Moonhollow::MapPlans* Plans = nullptr;
};

// Plays `options.Runs` runs of the story; `watcher` sees each of them.
void PlayRuns(std::string_view compiledJson, const StoryIndex& index, const RunOptions& options, RunWatcher& watcher);

}  // namespace storycheck
