// What the steps back cost on the shipped stories. The QA player plays each
// story from the title to its ending, as in a real game; the lines the game kept
// for stepping back are then weighed (the bytes a line costs), and the story is
// put back at every one of them from the last to the first, one step at a
// time, as the driver's Rewind does it: unpacking the line, restoring the
// story's state and reading the line it stands on.
//   build/rel/bin/rollback_bench [Pimsy|Ozenne]   (one story a run: the game is set up once a process)
#include "app/launch.h"
#include "engine/log.h"
#include "qa_player.h"
#include "reader/rollback.h"
#include "story/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace Play = Larkspur::Moonhollow::Play;
using Clock = std::chrono::steady_clock;
using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::Rollback;

int main(int argc, char** argv) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    {
        const char* name = argc > 1 ? argv[1] : "Pimsy";
        Play::PlayOptions options;
        options.AssetsRoot = Larkspur::Moonhollow::App::FindAssetsRootOrExit(argv[0], "rollback_bench");
        options.Protagonist = name;
        std::FILE* quiet = std::fopen("/dev/null", "w");
        Play::QaPlayer player(options, quiet);
        const auto result = player.Run();
        std::fclose(quiet);
        auto* rollback = Rollback::Instance();
        auto* game = Game::Instance();
        if (!result.Finished || !rollback || !game || !game->script()) {
            std::fprintf(stderr, "%s: the play did not finish: %s\n", name, result.Reason.c_str());
            return 1;
        }
        const auto& lines = rollback->Lines();
        std::size_t raw = 0, rawMax = 0;
        std::vector<double> us;
        auto& script = *game->script();
        for (std::size_t i = lines.Size(); i-- > 0;) {
            const auto start = Clock::now();
            const auto point = lines.At(i);
            script.Load(point.Story);
            const std::string text = script.currentText();
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            raw += point.Story.size();
            rawMax = std::max(rawMax, point.Story.size());
            if (text.empty()) std::fprintf(stderr, "%s: line %zu stands on no text\n", name, i);
        }
        std::sort(us.begin(), us.end());
        double sum = 0;
        for (double v : us) sum += v;
        std::printf(
            "%-7s %zu lines kept in %zu bytes: %.0f bytes a line (a state is %.0f bytes on average, %zu at "
            "most)\n",
            name, lines.Size(), lines.Bytes(), double(lines.Bytes()) / lines.Size(), double(raw) / lines.Size(),
            rawMax);
        std::printf("        a step back: median %.1f us, mean %.1f us, p99 %.1f us, max %.1f us\n", us[us.size() / 2],
                    sum / us.size(), us[std::min(us.size() - 1, us.size() * 99 / 100)], us.back());
    }
    return 0;
}
