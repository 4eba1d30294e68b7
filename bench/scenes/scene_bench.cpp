// The cost of loading a scene file, from 250 to 16,000 objects: it should grow
// with the number of objects and no faster.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONHOLLOW_BENCH=ON -DMOONHOLLOW_TESTS=OFF
//   cmake --build build/bench --target scene_bench && build/bench/bin/scene_bench
#include "engine/fields.h"
#include "engine/headless.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace {

class Spinner : public engine::Component {
public:
    float Speed = 1;
    std::string Label;
};

class Marker : public engine::Component {
public:
    int Value = 0;
};

const auto SPINNER =
    engine::RegisterComponent<Spinner>("BenchSpinner").Field("Speed", &Spinner::Speed).Field("Label", &Spinner::Label);
const auto MARKER = engine::RegisterComponent<Marker>("BenchMarker").Field("Value", &Marker::Value);

// A scene of groups of ten objects, one piece in each group coming from a
// template as repeated pieces do in the game's scenes.
std::filesystem::path WriteScene(int objects) {
    auto dir = std::filesystem::temp_directory_path() /
               ("moonhollow-scene-bench-" + std::to_string(::getpid()) + "-" + std::to_string(objects));
    std::filesystem::create_directories(dir / "scenes" / "templates");
    std::ofstream(dir / "scenes" / "templates" / "Piece.json")
        << R"({ "name": "Piece", "components": [ { "type": "BenchSpinner", "Speed": 1, "Label": "piece" } ],
               "children": [ { "name": "Badge", "components": [ { "type": "BenchMarker", "Value": 1 } ] } ] })";
    std::ofstream out(dir / "scenes" / "Large.json");
    out << "{ \"objects\": [\n";
    int written = 0;
    for (int group = 0; written < objects; ++group) {
        out << (group ? ",\n" : "") << "{ \"name\": \"Group" << group << "\", \"position\": [" << group
            << ", 0], \"children\": [";
        ++written;
        for (int i = 0; i < 9 && written < objects; ++i) {
            if (i) out << ",";
            if (i == 0 && written + 2 <= objects) {
                out << "{ \"template\": \"Piece\", \"name\": \"P\", \"set\": { \"BenchSpinner.Speed\": 2 } }";
                written += 2;
            } else {
                out << "{ \"name\": \"O" << i << "\", \"position\": [" << i << ", 1, 0], \"rotation\": 5, "
                    << "\"components\": [ { \"type\": \"BenchSpinner\", \"Speed\": " << i << ", \"Label\": \"object "
                    << written << "\" }, "
                    << "{ \"type\": \"BenchMarker\", \"Value\": " << i << " } ] }";
                ++written;
            }
        }
        out << "] }";
    }
    out << "\n] }\n";
    return dir;
}

void LoadScene(benchmark::State& state) {
    engine::log::SetConsoleEnabled(false);
    const int count = int(state.range(0));
    auto dir = WriteScene(count);
    engine::HeadlessRunner run({.AssetsRoot = dir});
    std::size_t objects = 0;
    for (auto _ : state) {
        auto& scene = run.Scenes().LoadNow("Large");
        state.PauseTiming();
        objects = 0;
        scene.ForEachObject([&](engine::GameObject&) { ++objects; });
        run.Scenes().UnloadAsync(scene);
        run.AdvanceFrames(1);
        state.ResumeTiming();
    }
    if (objects != std::size_t(count)) state.SkipWithError("the scene did not hold every object written");
    // Seconds per object (printed with an SI prefix, "u" for microseconds).
    state.counters["per_object"] = benchmark::Counter(double(state.iterations()) * double(count),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadScene)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
