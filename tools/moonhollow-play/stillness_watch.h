#pragma once
// Tells a game that is stuck from one that is only slow or quiet. It is fed a
// digest of the pixels now and then; the screen counts as still when no
// picture has come up for a while that it had not shown in that while, so a
// button lighting up and going dark under a passing pointer, or a looping
// glow, is no sign of life, while a story moving on or a drifting cloud is.
// A still screen is not yet stuck: the player then tries each thing the
// screen offers, and only when none of them brings up a picture the watch
// does not know, or another scene, is the game stuck.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Larkspur::Moonhollow::Play {

class StillnessWatch {
public:
    explicit StillnessWatch(double stillSeconds = 120.0) : stillSeconds_(stillSeconds) {}

    // What the screen showed at game time `now`, and the active scene's name.
    void Saw(double now, std::uint64_t digest, const std::string& scene);
    // Nothing new for stillSeconds.
    bool Still(double now) const { return now - lastNew_ >= stillSeconds_; }
    double StillSince() const { return lastNew_; }
    // Whether this picture was shown within the last stillSeconds (not counting it as shown now).
    bool Knows(double now, std::uint64_t digest) const;
    // Starts over (a new game, or after the screen answered a probe).
    void Reset(double now);

private:
    double stillSeconds_;
    double lastNew_ = 0;
    std::string scene_;
    std::unordered_map<std::uint64_t, double> seen_;  // digest: when last shown
};

}  // namespace Larkspur::Moonhollow::Play
