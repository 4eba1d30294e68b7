// The cost of loading a scene file, from 250 to 16,000 objects: it should grow
// with the number of objects and no faster.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONHOLLOW_BENCH=ON -DMOONHOLLOW_TESTS=OFF
//   cmake --build build/bench --target scene_bench && build/bench/bin/scene_bench
#include "engine/fields.h"
#include "engine/headless.h"
#include "large_scene.h"

#include <benchmark/benchmark.h>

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

void LoadScene(benchmark::State& state) {
    engine::log::SetConsoleEnabled(false);
    const int count = int(state.range(0));
    auto dir = bench::WriteLargeScene(count, {.Mover = "BenchSpinner", .Marker = "BenchMarker", .Labels = true});
    const std::size_t objects = bench::TimeLoadingLargeScene(state, dir);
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
