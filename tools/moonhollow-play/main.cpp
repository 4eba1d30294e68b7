// moonhollow-play [--window] [--protagonist Pimsy|Ozenne] [--story FILE.json]
//                 [--choices I,J,...] [--max-minutes M] [--shots DIR] [--journal-at N]
//                 [--duel-policy first|best]
//                 [--save-at N] [--load-latest] [--back-at N,K]
//        moonhollow-play --monkey SEED [--steps N] [--protagonist P] [--from POINT] [--drift P]
//                        [--window] [--trace]
//
// Plays the whole game from the start scene through the input layer, headless
// or (--window) in a real window with SDL's input, drawing every frame:
// waits for the title, presses New, picks the protagonist, presses Space when a
// line is complete, takes choices and quiz answers with the digit keys, and
// stops at the title after the end screen. Writes one JSON object per line on
// stdout; exits 0 when the title was reached after the end screen, 1 otherwise
// with the reason on stderr. --monkey plays with random input instead (monkey.h);
// it exits 0 when it saw no error and no stuck screen, 1 otherwise.
#include "app/launch.h"
#include "engine/log.h"
#include "monkey.h"
#include "qa_player.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string_view>

namespace Play = Larkspur::Moonhollow::Play;

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: moonhollow-play [--window] [--protagonist Pimsy|Ozenne] [--story FILE.json] "
        "[--choices I,J,...] [--places A,B,...] [--until-minigame] [--max-minutes M] [--shots DIR] [--journal-at N] "
        "[--duel-policy first|best] [--save-at N] [--load-latest]\n"
        "       [--settings KEY=VALUE,...] [--menu-at N] [--back-at N,K]\n"
        "       moonhollow-play --monkey SEED [--steps N] [--protagonist Pimsy|Ozenne] [--from %s,...] "
        "[--game-steps N] [--drift 0..1] [--window] [--trace]\n",
        Play::START_POINTS);
    return 2;
}

bool ParseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

template <class Number>
bool ParseNumber(std::string_view s, Number& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

int RunMonkey(const Play::PlayOptions& play, Play::MonkeyOptions monkey) {
    monkey.AssetsRoot = play.AssetsRoot;
    monkey.Protagonist = play.Protagonist;
    monkey.Window = play.Window;
    try {
        return Play::RunMonkey(monkey, stdout).Clean() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moonhollow-play: cannot start: %s\n", e.what());
        return 1;
    }
}

bool ParseChoices(std::string_view s, std::vector<int>& out) {
    while (!s.empty()) {
        auto comma = s.find(',');
        int v = 0;
        if (!ParseInt(s.substr(0, comma), v) || v < 0) return false;
        out.push_back(v);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Play::PlayOptions options;
    std::optional<Play::MonkeyOptions> monkey;
    long long steps = 0;
    std::vector<Play::StartPoint> startPoints;
    long long gameSteps = 0;
    double drift = 0;
    bool traceMonkey = false;
    options.AssetsRoot = Larkspur::Moonhollow::App::FindAssetsRootOrExit(argv[0], "moonhollow-play");
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--window") {
            options.Window = true;
            continue;
        }
        if (a == "--load-latest") {
            options.LoadLatest = true;
            continue;
        }
        if (a == "--trace") {
            traceMonkey = true;
            continue;
        }
        if (a == "--until-minigame") {
            options.UntilMinigame = true;
            continue;
        }
        const bool hasValue = i + 1 < argc;
        if (!hasValue) return Usage();
        std::string_view v = argv[++i];
        if (a == "--protagonist") {
            if (v != "Pimsy" && v != "Ozenne") return Usage();
            options.Protagonist = v;
        } else if (a == "--places") {
            options.Places = Play::ParsePlaces(std::string(v));
        } else if (a == "--story") {
            options.Story = std::filesystem::path(v);
        } else if (a == "--choices") {
            if (!ParseChoices(v, options.Choices)) return Usage();
        } else if (a == "--max-minutes") {
            double m = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), m);
            // Positive and finite: "nan" or "inf" would mean no limit at all.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !(m > 0) || !std::isfinite(m)) return Usage();
            options.MaxMinutes = m;
        } else if (a == "--duel-policy") {
            if (!Play::ParseDuelPolicy(std::string(v), options.Duel)) return Usage();
        } else if (a == "--save-at") {
            if (!ParseInt(v, options.SaveAt) || options.SaveAt <= 0) return Usage();
        } else if (a == "--settings") {
            std::string error;
            if (!Play::SettingsTour::Parse(v, options.Settings, error)) {
                std::fprintf(stderr, "moonhollow-play: --settings: %s\n", error.c_str());
                return 2;
            }
        } else if (a == "--monkey") {
            monkey.emplace();
            if (!ParseNumber(v, monkey->Seed)) return Usage();
        } else if (a == "--from") {
            for (const auto& name : Play::ParsePlaces(std::string(v))) {  // a list, taken in turn
                auto point = Play::ParseStartPoint(name);
                if (!point) return Usage();
                startPoints.push_back(std::move(*point));
            }
            if (startPoints.empty()) return Usage();
        } else if (a == "--game-steps") {
            if (!ParseNumber(v, gameSteps) || gameSteps < 1) return Usage();
        } else if (a == "--drift") {
            // A share: "nan" would compare false everywhere and mean no drift at all.
            if (!ParseNumber(v, drift) || !(drift >= 0 && drift <= 1)) return Usage();
        } else if (a == "--steps") {
            if (!ParseNumber(v, steps) || steps < 1) return Usage();
        } else if (a == "--menu-at") {
            if (!ParseInt(v, options.MenuAt) || options.MenuAt < 1) return Usage();
        } else if (a == "--back-at") {
            if (!Play::BackTour::Parse(v, options.BackAt, options.BackSteps)) return Usage();
        } else if (a == "--journal-at") {
            if (!ParseInt(v, options.JournalAt) || options.JournalAt < 1) return Usage();
        } else if (a == "--shots") {
            options.Shots = std::filesystem::path(v);
            std::error_code ec;
            std::filesystem::create_directories(*options.Shots, ec);
            if (ec) {
                std::fprintf(stderr, "moonhollow-play: cannot make %s: %s\n", v.data(), ec.message().c_str());
                return 1;
            }
        } else {
            return Usage();
        }
    }
    // Only warnings and errors on the console: stdout is the record of the play.
    engine::log::SetConsoleLevel(engine::LogLevel::Warning);
    if (!monkey && (!startPoints.empty() || drift > 0 || gameSteps > 0))
        return Usage();  // they shape a monkey soak only
    if (monkey) {
        if (steps > 0) monkey->Steps = steps;
        monkey->Trace = traceMonkey;
        monkey->Starts = std::move(startPoints);
        monkey->GameSteps = gameSteps;
        monkey->Drift = drift;
        return RunMonkey(options, *monkey);
    }
    Play::PlayResult result;
    try {
        Play::QaPlayer player(options, stdout);
        result = player.Run();
    } catch (const std::exception& e) { result.Reason = std::string("cannot start: ") + e.what(); }
    if (!result.Finished) {
        std::fprintf(stderr, "moonhollow-play: %s\n", result.Reason.c_str());
        return 1;
    }
    return 0;
}
