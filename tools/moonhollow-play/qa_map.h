#pragma once
// The QA player's travels: at a map it presses the next place asked for (going
// through the way to the other map when the place is there), or else the first
// place that can be pressed, and records what the map offered.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::Play {

class MapTraveller {
public:
    // `click` presses an object by its path; `emit` writes one JSON record.
    MapTraveller(std::vector<std::string> places, std::function<bool(const std::string&)> click,
                 std::function<void(const std::string&)> emit)
        : places_(std::move(places)), click_(std::move(click)), emit_(std::move(emit)) {}

    // A map is up and waiting for a place: true when it pressed something.
    bool Act(engine::Runtime& runtime, double now);
    // The story paused itself over the journal (a show-journal line): after a
    // look, close it with its Back button as a player would. True when it pressed.
    bool CloseStoryJournal(engine::Runtime& runtime, double now);
    // Whether a map scene is up, open and ready for a press.
    static bool MapWaiting(engine::Runtime& runtime);

private:
    std::vector<std::string> places_;
    std::size_t next_ = 0;
    std::function<bool(const std::string&)> click_;
    std::function<void(const std::string&)> emit_;
    double pressedAt_ = -1e9;
    double journalSince_ = -1;
    std::string recordedScene_;
    std::vector<std::string> recordedAvailable_;
};

// Splits "A,B,C" into names; empty pieces are dropped.
std::vector<std::string> ParsePlaces(const std::string& list);

}  // namespace Larkspur::Moonhollow::Play
