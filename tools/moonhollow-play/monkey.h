#pragma once
// The monkey: plays the game with random input through the input layer, as a
// careless player would (keys, clicks and drags anywhere, the wheel, touches,
// and in a window resizes), and reports what goes wrong: errors logged, and a
// game that is stuck (stillness_watch.h). One step is one frame; a step
// carries at most the start of one gesture. The same seed gives the same
// input for the same game. It plays in a temporary home of its own, so the
// player's saves and preferences are never read or written.
#include "monkey_start.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow::Play {

struct MonkeyOptions {
    std::filesystem::path AssetsRoot = "assets";
    std::uint64_t Seed = 1;
    long long Steps = 10000;
    // Every new game is played as this one, whichever option is picked.
    std::string Protagonist = "Pimsy";
    bool Window = false;
    // Writes every input as it is given, to retrace a finding.
    bool Trace = false;
    // Game seconds with nothing new on screen before the screen is probed.
    double StillSeconds = 120.0;
    // Where the games begin, in turn (each reached by the scripted route); the start scene when none.
    std::vector<StartPoint> Starts;
    // A game is left for the next one after this many steps (0: only when it quits or is stuck).
    long long GameSteps = 0;
    // The share of gestures that are the input moving the story on (monkey_guide.h).
    double Drift = 0;
};

struct MonkeyReport {
    long long Steps = 0;
    int Errors = 0;     // distinct error messages logged
    int SoftLocks = 0;  // stuck screens
    bool Clean() const { return Errors == 0 && SoftLocks == 0; }
};

// Plays, writing one JSON object per line to `out` (scenes, findings, and a
// summary last). Throws std::runtime_error when it cannot start at all.
MonkeyReport RunMonkey(const MonkeyOptions& options, std::FILE* out);

}  // namespace Larkspur::Moonhollow::Play
