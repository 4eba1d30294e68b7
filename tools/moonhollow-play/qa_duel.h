#pragma once
// The QA player at the card duel: when the table takes a card it clicks one,
// by a simple policy: the first card held, or (best) the first that wins the
// round against the card the villain will play, else the first. At the end it
// records the result with the score and presses the end screen's Continue.
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::Play {

enum class DuelPolicy { First, Best };

// "first" or "best"; false for anything else.
bool ParseDuelPolicy(const std::string& text, DuelPolicy& out);

class DuelPlayer {
public:
    // `click` presses an object by its path; `emit` writes one JSON record;
    // `shoot` takes a screenshot (mid-game, and of the end screen) when asked for.
    DuelPlayer(DuelPolicy policy, std::function<bool(const std::string&)> click,
               std::function<void(const std::string&)> emit, std::function<void(const std::string&)> shoot);
    ~DuelPlayer();
    DuelPlayer(const DuelPlayer&) = delete;
    DuelPlayer& operator=(const DuelPlayer&) = delete;

    // The duel is up: true when it acted (or waits on the table) this frame.
    bool Act(engine::Runtime& runtime, double now);

private:
    DuelPolicy policy_;
    std::function<bool(const std::string&)> click_;
    std::function<void(const std::string&)> emit_;
    std::function<void(const std::string&)> shoot_;
    int roundsDecided_ = 0;
    bool endShot_ = false;
    double pressedAt_ = -1e9;
    double overAt_ = -1;  // when the end screen came up; -1: not yet
    bool continued_ = false;
};

}  // namespace Larkspur::Moonhollow::Play
