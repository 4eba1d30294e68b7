#pragma once
// The QA player's spell defence: it casts the spell that matches the comet nearest
// to the launch arrow, aimed with the arrow keys where the comet will be, until
// the mana runs out; then it records the score and continues the story.
#include <functional>
#include <string>

namespace engine {
class Runtime;
class ScriptedInput;
}  // namespace engine

namespace Larkspur::Moonhollow::Play {

class HexblastPlayer {
public:
    // `click` presses an interface object by its path; `emit` writes one JSON record.
    // `shot` asks for a screenshot named for what it shows.
    HexblastPlayer(std::function<bool(const std::string&)> click, std::function<void(const std::string&)> emit,
                   std::function<void(const std::string&)> shot)
        : click_(std::move(click)), emit_(std::move(emit)), shot_(std::move(shot)) {}

    // True while the spell defence is up (it played this frame).
    bool Act(engine::Runtime& runtime, engine::ScriptedInput& input, double now);

private:
    void ReleaseKeys(engine::ScriptedInput& input);

    std::function<bool(const std::string&)> click_;
    std::function<void(const std::string&)> emit_;
    std::function<void(const std::string&)> shot_;
    int casts_ = 0;
    double shotAt_ = -1;
    bool reported_ = false;
    bool shotTaken_ = false;
    double continuedAt_ = -1e9;
    double chosenAt_ = -1e9;
    bool holdingLeft_ = false, holdingRight_ = false;
};

}  // namespace Larkspur::Moonhollow::Play
