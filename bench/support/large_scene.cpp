/*
 * Builds a synthetic scene on disk and times how long the engine takes to load it. The writer
 * streams JSON text by hand, keeping a running count of objects so that the scene ends at exactly
 * the number asked for. The timed loop then loads that file by name through a headless runner
 * rooted at the returned folder, so the writer has to run first.
 */
#include "large_scene.h"

#include "engine/headless.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace bench {

std::filesystem::path WriteLargeScene(int objects, const SceneComponents& components) {
    const auto& mover = components.Mover;
    const auto& marker = components.Marker;
    // Process id and object count keep sizes and concurrent runs apart; the same count in one
    // process overwrites its files.
    auto dir = std::filesystem::temp_directory_path() /
               ("moonhollow-bench-" + std::to_string(::getpid()) + "-" + std::to_string(objects));
    std::filesystem::create_directories(dir / "scenes" / "templates");
    std::ofstream(dir / "scenes" / "templates" / "Piece.json")
        << "{ \"name\": \"Piece\", \"components\": [ { \"type\": \"" << mover << "\", \"Speed\": 1"
        << (components.Labels ? ", \"Label\": \"piece\"" : "") << " } ],\n"
        << "               \"children\": [ { \"name\": \"Badge\", \"components\": [ { \"type\": \"" << marker
        << "\", \"Value\": 1 } ] } ] }";
    std::ofstream out(dir / "scenes" / "Large.json");
    out << "{ \"objects\": [\n";
    int written = 0;
    for (int group = 0; written < objects; ++group) {
        out << (group ? ",\n" : "") << "{ \"name\": \"Group" << group << "\", \"position\": [" << group
            << ", 0], \"children\": [";
        ++written;
        for (int i = 0; i < 9 && written < objects; ++i) {
            if (i) out << ",";
            // A piece counts as two objects, itself and its Badge child, so a full group holds 1 +
            // 2 + 8 = 11. With 13 asked for, the second group has room for one more, and a plain
            // object goes in instead.
            if (i == 0 && written + 2 <= objects) {
                out << "{ \"template\": \"Piece\", \"name\": \"P\", \"set\": { \"" << mover << ".Speed\": 2 } }";
                written += 2;
            } else {
                out << "{ \"name\": \"O" << i << "\", \"position\": [" << i << ", 1, 0], \"rotation\": 5, "
                    << "\"components\": [ { \"type\": \"" << mover << "\", \"Speed\": " << i;
                if (components.Labels) out << ", \"Label\": \"object " << written << "\"";
                out << " }, { \"type\": \"" << marker << "\", \"Value\": " << i << " } ] }";
                ++written;
            }
        }
        out << "] }";
    }
    out << "\n] }\n";
    return dir;
}

std::size_t TimeLoadingLargeScene(benchmark::State& state, const std::filesystem::path& assets) {
    engine::HeadlessRunner run({.AssetsRoot = assets});
    std::size_t objects = 0;
    for (auto _ : state) {
        auto& scene = run.Scenes().LoadNow("Large");
        state.PauseTiming();
        // Reset each round, so the result is the last load's count and not a sum.
        objects = 0;
        scene.ForEachObject([&](engine::GameObject&) { ++objects; });
        run.Scenes().UnloadAsync(scene);
        run.AdvanceFrames(1);
        state.ResumeTiming();
    }
    return objects;
}

}  // namespace bench
