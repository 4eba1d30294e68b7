#pragma once
// The monkey's drift: now and then, in place of a random gesture, the one input
// that moves the story on from what is on screen (a completed line's continue,
// an option, a place on the map, a card, a spell, New or Load on the title, the
// way back out of a menu), so a long soak travels through the whole story while
// every screen on the way still gets random input. It looks only at the screen
// as it is, never at what it did before, so random input in between cannot
// lead it astray.
#include "engine/input.h"
#include "engine/math.h"

#include <optional>
#include <random>
#include <string>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace Larkspur::Moonhollow::Play {

class PlayBackend;

// What the guide would do: tap a key, or click at a point (window coordinates).
struct GuideStep {
    engine::Key KeyCode = engine::Key::Unknown;
    std::optional<engine::Vec2> At;
    std::string Why;  // what it moves on, for the trace
};

class StoryGuide {
public:
    explicit StoryGuide(std::string protagonist) : protagonist_(std::move(protagonist)) {}

    // The input that moves the story on now, or none while nothing would (a
    // scene switching, a line still typing out of reach, an empty screen).
    std::optional<GuideStep> Next(engine::Runtime& runtime, PlayBackend& backend, std::mt19937_64& random);
    // The end screen came up: on the title, the next game starts from New again.
    void SawTheEnd() { endSeen_ = true; }

private:
    std::optional<GuideStep> OutOfOverlay(engine::Runtime& runtime, PlayBackend& backend);
    std::optional<GuideStep> AtTheMap(engine::Runtime& runtime, PlayBackend& backend, std::mt19937_64& random);

    std::string protagonist_;
    bool endSeen_ = false;
};

// The middle of an object's rectangle in window coordinates, laid out as it
// will be drawn; none when it is hidden, has no size or lies off the screen.
std::optional<engine::Vec2> CentreOf(engine::GameObject& object, PlayBackend& backend);

}  // namespace Larkspur::Moonhollow::Play
