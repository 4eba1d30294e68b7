#pragma once
// The QA player's visits to the menus, through the same clicks a player makes:
//
// - SettingsTour (--settings KEY=VALUE,...): at the title, before New, opens
//   Settings, steps each named setting to its value with the screen's own
//   buttons (a volume by a press on its slider), reports what was stored as
//   {"settings": {...}} and goes back with the screen's back arrow.
// - MenuTour (--menu-at N): after the Nth line, unfolds the in-game menu,
//   presses Title, answers the prompt with Stay and plays on, reporting
//   {"menu": "unfolded"}, {"prompt": "shown"} and {"prompt": "stayed"}.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::Play {

struct TourHooks {
    std::function<void(const std::string& jsonBody)> emit;
    // Clicks an object at a fraction of its width (0.5: the middle); false when it is not on screen.
    std::function<bool(const std::string& path, float across)> click;
    std::function<void(const std::string& what)> shot;
};

using SettingList = std::vector<std::pair<std::string, std::string>>;

class SettingsTour {
public:
    // "FontSize=24,MusicVolume=0.4,FullScreen=1,Resolution=1280x720,TextDelay=0.5";
    // false with the reason when a key or a value is not one the screen offers.
    static bool Parse(std::string_view text, SettingList& out, std::string& error);

    SettingsTour(SettingList settings, TourHooks hooks) : settings_(std::move(settings)), hooks_(std::move(hooks)) {}

    // At the interactive title; true while the tour has the controls.
    bool Act(engine::Runtime& runtime);
    bool Started() const { return state_ != State::Open; }
    bool Done() const { return state_ == State::Done; }
    const std::string& Failure() const { return failure_; }

private:
    enum class State { Open, Opening, Adjusting, Closing, Done };
    // One click towards the current setting; false when it already has its value.
    bool Adjust(engine::Runtime& runtime, const std::pair<std::string, std::string>& setting);
    void Fail(std::string why);

    SettingList settings_;
    TourHooks hooks_;
    State state_ = State::Open;
    std::size_t next_ = 0;
    int wait_ = 0;       // frames to let a click land
    int clicks_ = 0;     // on the current setting
    std::string shown_;  // the current setting's value before the last click
    std::string failure_;
};

class MenuTour {
public:
    // afterLine 0: never.
    MenuTour(int afterLine, TourHooks hooks) : afterLine_(afterLine), hooks_(std::move(hooks)) {}

    // While a line waits for a continue, or while Active(); true while the tour has the controls.
    bool Act(engine::Runtime& runtime, int linesShown);
    bool Active() const { return state_ != State::Idle && state_ != State::Done; }
    const std::string& Failure() const { return failure_; }

private:
    enum class State { Idle, Unfolded, Prompting, Staying, Done };

    int afterLine_;
    TourHooks hooks_;
    State state_ = State::Idle;
    int wait_ = 0;
    bool shotTaken_ = false;
    std::string failure_;
};

}  // namespace Larkspur::Moonhollow::Play
