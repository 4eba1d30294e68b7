#pragma once
// The QA player's visit to the journal: after a given line it presses the
// sidebar's journal button, turns every page (the sheet, each index and every
// character listed there, the notes) and closes the journal with Back,
// reporting each page as {"journal": SCENE}. A journal the story opens itself
// is read and closed with Back.
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::Play {

class JournalTour {
public:
    struct Hooks {
        std::function<void(const std::string& jsonBody)> emit;
        std::function<bool(const char* path)> click;
        std::function<void(const std::string& what)> shot;
    };

    // afterLine 0: never.
    JournalTour(int afterLine, Hooks hooks) : afterLine_(afterLine), hooks_(std::move(hooks)) {}

    // Called while a line waits for a continue; true while the tour has the
    // controls (the player must not press anything else).
    bool Act(engine::Runtime& runtime, int linesShown, bool lineComplete, double now);
    bool Active() const { return state_ != State::Idle && state_ != State::Done; }
    // The story paused itself over a journal page (its show-journal
    // directive): read that page and close it with Back, as a player would.
    // True while the tour has the controls.
    bool TakeOver(engine::Runtime& runtime, bool storyPaused, double now);
    // Why the tour stopped short, or empty.
    const std::string& Failure() const { return failure_; }

private:
    enum class State { Idle, Waiting, Settling, Done };
    struct Step {
        std::string click;     // object to click
        std::string expected;  // the journal scene it opens; empty: the journal closes
    };

    void Arrive(engine::Runtime& runtime, const std::string& page, bool storyOpened);
    void Next(double now);
    bool Expected(engine::Runtime& runtime) const;
    std::string OpenPage(engine::Runtime& runtime) const;

    int afterLine_;
    Hooks hooks_;
    State state_ = State::Idle;
    std::deque<Step> steps_;
    Step current_;
    std::set<std::string> seen_;
    double since_ = 0;
    int settleFrames_ = 0;
    std::string failure_;
    bool closeOnly_ = false;
    bool toured_ = false;  // the visit after the given line has begun
};

}  // namespace Larkspur::Moonhollow::Play
