#pragma once
// The QA player's steps back and forward (--back-at N,K): once the Nth line is
// on screen, Page Up K times, writing {"back": TEXT} for each line it returns
// to, then Page Down as many times, writing {"forward": TEXT} for each, and
// play goes on from the line it left. Nothing else is recorded meanwhile, so
// the rest of the record is the same as a play without the steps.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
class ScriptedInput;
}  // namespace engine

namespace Larkspur::Moonhollow::Play {

class BackTour {
public:
    struct Hooks {
        std::function<void(const std::string& jsonBody)> emit;
        std::function<void(const std::string& what)> shot;
    };
    // "N,K" with N >= 1 and K >= 1.
    static bool Parse(std::string_view text, int& afterLine, int& steps);

    BackTour(int afterLine, int steps, Hooks hooks) : afterLine_(afterLine), steps_(steps), hooks_(std::move(hooks)) {}
    // While the Nth line waits for a continue; true when the tour has begun.
    bool Begin(int linesShown, engine::ScriptedInput& input, double now);
    // Every frame while Active().
    void Act(engine::Runtime& runtime, engine::ScriptedInput& input, double now);
    bool Active() const { return state_ == State::Back || state_ == State::Forward; }
    const std::string& Failure() const { return failure_; }

private:
    enum class State { Waiting, Back, Forward, Done };
    // After each step the line types in before the picture and the next press.
    bool Typing(engine::Runtime& runtime) const;
    void Press(engine::ScriptedInput& input, double now);

    int afterLine_;
    int steps_;
    Hooks hooks_;
    State state_ = State::Waiting;
    int taken_ = 0;           // steps back taken (and then forward)
    int frames_ = 0;          // since the last press
    bool settling_ = false;   // a step has shown its line, which is still typing
    bool stepTaken_ = false;  // its line is shown and pictured: on to the next press
    int hold_ = 0;            // frames to wait before the next press
    double pressedAt_ = 0;
    std::optional<std::size_t> from_;  // the line on screen at the last press
    std::string failure_;
};

}  // namespace Larkspur::Moonhollow::Play
