// Per-frame cost of live components, and the cost of loading a large scene file.
//   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONHOLLOW_BENCH=ON
//   cmake --build build --target engine_bench && build/bin/engine_bench
#include "engine/fields.h"
#include "engine/headless.h"
#include "large_scene.h"

#include <benchmark/benchmark.h>

namespace {

// The trivial per-frame step the goal is stated for.
class Ticker : public engine::Component {
public:
    float Speed = 1;
    float Angle = 0;

protected:
    void OnUpdate() override { Angle += Speed; }
};

class Idle : public engine::Component {
public:
    int Value = 0;
};

const auto TICKER = engine::RegisterComponent<Ticker>("BenchTicker").Field("Speed", &Ticker::Speed);
const auto IDLE = engine::RegisterComponent<Idle>("BenchIdle").Field("Value", &Idle::Value);

void FrameStepPerComponent(benchmark::State& state) {
    engine::log::SetConsoleEnabled(false);
    const int count = int(state.range(0));
    engine::HeadlessRunner run;
    auto& scene = run.Scenes().CreateScene("Bench");
    for (int i = 0; i < count; ++i) {
        auto& o = scene.CreateObject(fmt::format("T{}", i));
        o.AddComponent<Ticker>();
        o.AddComponent<Idle>();  // components without a frame step ride along for free
    }
    run.AdvanceFrames(2);  // past the start steps
    for (auto _ : state) run.AdvanceFrames(1);
    // Seconds of frame time per live component (printed with an SI prefix, "n" for ns).
    state.counters["per_component"] = benchmark::Counter(double(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameStepPerComponent)->Arg(10000)->Unit(benchmark::kMicrosecond);

void LoadSceneOf1000Objects(benchmark::State& state) {
    engine::log::SetConsoleEnabled(false);
    auto dir = bench::WriteLargeScene(int(state.range(0)), {.Mover = "BenchTicker", .Marker = "BenchIdle"});
    const std::size_t objects = bench::TimeLoadingLargeScene(state, dir);
    state.counters["objects"] = double(objects);
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadSceneOf1000Objects)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
