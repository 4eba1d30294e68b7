#pragma once
// Auto-forward: while it is on, each line goes on by itself once it has been
// read, after a wait that grows with its length, counted from the moment it
// has finished typing. Any click, tap or key turns it off, and so do choices
// and quizzes, which wait for the player.
#include "data/story_line.h"
#include "engine/event.h"
#include "events/singleton.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ink {
struct Choice;
}

namespace Larkspur::Moonhollow {

class AutoForward : public Utils::Singleton<AutoForward> {
public:
    static constexpr float BASE_WAIT = 1.0f;  // seconds, for any line
    static constexpr float WAIT_PER_CHARACTER = 0.04f;
    static constexpr const char* PACE_PREF = "AutoForwardPace";  // 0.5 (quick) to 2 (slow), 1 by default

    // Seconds a line of `characters` characters stays once typed, at `pace`.
    static float WaitFor(std::size_t characters, float pace);
    // The stored pace, kept within its range.
    static float StoredPace();

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void Toggle() { SetOn(!on_); }

    // Raised with the new state whenever it turns on or off.
    engine::Event<bool> OnChanged;

    AutoForward();

protected:
    void OnUpdate() override;

private:
    using Tags = Data::LineTags;
    void LineShown(const std::string& line);
    void Narrator(const std::string& line, const Tags&) { LineShown(line); }
    void Player(const std::string&, const std::string& line, const Tags&) { LineShown(line); }
    void Character(const std::string& line, const std::string&, const Tags&) { LineShown(line); }
    void Interrupt(const std::string& line) { LineShown(line); }
    void ChoicesShown(const std::vector<ink::Choice>&) { SetOn(false); }
    void Quit() { SetOn(false); }

    bool on_ = false;
    bool pending_ = false;  // a line is up and has not been forwarded yet
    std::size_t characters_ = 0;
    float waited_ = 0;
    float waitFor_ = 0;          // this line's wait, set when its typing ended
    std::int64_t armedAt_ = -1;  // the frame it was turned on: that frame's input turned it on
};

}  // namespace Larkspur::Moonhollow
