// Frames of the shipped interface as a player sees them most: the title with its
// ambient motion, a line of the story being typed in the first room, and the same
// room once the line is typed (its lantern and moth still drift). The game runs headless at 1280x720 and draws in
// software. One iteration is one whole frame (input, updates, layout, drawing),
// timed as the process's CPU time; "allocs" counts the heap allocations per frame
// and "drawn" the share of frames that put anything on screen.
// "layouts" the layers laid out per frame and "hittests" the pointer hit tests per frame.
//   build/bin/frame_bench --benchmark_repetitions=3
#include "engine/graphics.h"
#include "engine/headless.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "events/singleton.h"
#include "story/game.h"
#include "views/text_typer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the process; frees are left to the library.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::TextTyper;

const std::filesystem::path ASSETS = std::filesystem::path(MOONHOLLOW_SOURCE_DIR) / "assets";

// The game as the platform starts it, with its preferences in a folder of its own.
struct Session {
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("moonhollow-frame-" + std::to_string(::getpid()));
    std::unique_ptr<engine::HeadlessRunner> run;
    std::unique_ptr<engine::Graphics> gfx;

    Session() {
        engine::log::SetConsoleEnabled(false);
        engine::paths::OverrideConfigDirectory(home / "config");
        engine::paths::OverrideDataDirectory(home / "data");
        engine::PreferenceStore::Reopen();
        Larkspur::Utils::ResetSingletonsForNewRun();
        run = std::make_unique<engine::HeadlessRunner>(engine::HeadlessOptions{ASSETS});
        engine::GraphicsOptions o;
        o.Window.Headless = true;
        o.Window.Width = 1280;
        o.Window.Height = 720;
        o.DefaultFont = "fonts/Andika-Regular";
        gfx = std::make_unique<engine::Graphics>(run->GetRuntime(), o);
        run->GetRuntime().GetRandom().SetSeed(7);
        run->Scenes().LoadNow("Start");
        run->AdvanceSeconds(4);  // the loading screen's hold, the title fading in
    }
    ~Session() {
        run->GetRuntime().Shutdown();
        gfx.reset();
        run.reset();
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
        engine::paths::OverrideDataDirectory(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // The story started and its first line on screen.
    void StartStory() {
        Game* game = Game::Instance();
        if (!game) throw std::runtime_error("no story driver");
        game->LoadStory(Larkspur::Moonhollow::Data::Protagonist::Pimsy);
        game->BeginOrRestart();
        run->AdvanceSeconds(Game::FIRST_LINE_DELAY + 3);
    }

    TextTyper* TypingLine() {
        for (auto* t : run->Scenes().FindAllActive<TextTyper>())
            if (!t->textToType.empty()) return t;
        return nullptr;
    }
};

// Runs frames under the timer and reports allocations and frames drawn per frame.
template <class Between>
void TimeFrames(benchmark::State& state, Session& s, Between&& between) {
    const long allocsBefore = allocations.load();
    const auto hitTests = [&] {
        const auto* events = engine::EventSystem::Current(s.run->GetRuntime());
        return events ? events->PointerHitTests() : 0;
    };
    const std::uint64_t layoutsBefore = s.gfx->LayoutPasses(), hitTestsBefore = hitTests();
    long frames = 0, drawn = 0;
    for (auto _ : state) {
        s.run->AdvanceFrames(1);
        ++frames;
        if (!s.gfx->GetRenderer().RedrawnRegions().empty()) ++drawn;
        between();
    }
    state.counters["allocs"] = double(allocations.load() - allocsBefore) / double(frames);
    state.counters["drawn"] = double(drawn) / double(frames);
    state.counters["layouts"] = double(s.gfx->LayoutPasses() - layoutsBefore) / double(frames);
    state.counters["hittests"] = double(hitTests() - hitTestsBefore) / double(frames);
}

void BM_TitleIdle(benchmark::State& state) {
    Session s;
    TimeFrames(state, s, [] {});
}
BENCHMARK(BM_TitleIdle)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TypingLine(benchmark::State& state) {
    Session s;
    s.StartStory();
    TextTyper* typer = s.TypingLine();
    if (!typer) {
        state.SkipWithError("no line on screen");
        return;
    }
    const std::string line = typer->textToType;
    typer->UpdateText(line);
    TimeFrames(state, s, [&] {
        if (typer->IsBusy()) return;
        state.PauseTiming();  // typed out: the same line again
        typer->UpdateText(line);
        state.ResumeTiming();
    });
}
BENCHMARK(BM_TypingLine)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LineShown(benchmark::State& state) {
    Session s;
    s.StartStory();
    if (TextTyper* typer = s.TypingLine()) typer->Continue();
    s.run->AdvanceSeconds(1);
    TimeFrames(state, s, [] {});
}
BENCHMARK(BM_LineShown)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
