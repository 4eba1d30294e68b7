// The spell defence under load: its shipped scene at 1280x720, drawn in software,
// with 200 comets and 50 spells in flight. One iteration is one whole frame
// (input, updates, the fixed physics steps and their contacts, drawing), timed as
// the process's CPU time.
//   build/rel/bin/hexblast_bench --benchmark_repetitions=3
#include "engine/graphics.h"
#include "engine/headless.h"
#include "engine/physics.h"
#include "engine/runtime.h"
#include "events/singleton.h"
#include "minigames/hexblast/comets.h"
#include "minigames/hexblast/hexblast_manager.h"
#include "minigames/hexblast/spells.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Larkspur::Moonhollow::Minigames::Comet;
using Larkspur::Moonhollow::Minigames::Hexblast::Spell;

const std::filesystem::path ASSETS = std::filesystem::path(MOONHOLLOW_SOURCE_DIR) / "assets";
constexpr int COMETS = 200;
constexpr int SPELLS = 50;

struct Field {
    engine::HeadlessRunner run{engine::HeadlessOptions{ASSETS}};
    std::unique_ptr<engine::Graphics> gfx;

    Field() {
        Larkspur::Utils::ResetSingletonsForNewRun();
        Larkspur::Moonhollow::Minigames::Hexblast::HexblastManager::ResetForNewRun();
        engine::GraphicsOptions o;
        o.Window.Headless = true;
        o.Window.Width = 1280;
        o.Window.Height = 720;
        gfx = std::make_unique<engine::Graphics>(run.GetRuntime(), o);
        run.GetRuntime().GetRandom().SetSeed(3);
        run.Scenes().LoadNow("Hexblast");
        run.AdvanceFrames(2);
        run.Find("Spawners")->SetActive(false);  // a steady load: the bench keeps the numbers up itself
        TopUp();
        run.AdvanceFrames(30);
    }

    // Comets across the upper field and spells across the lower, all moving, so the
    // numbers stay put while every body is stepped and every sprite drawn.
    void TopUp() {
        auto& rt = run.GetRuntime();
        const char* kinds[] = {"Incendia", "Frigidia", "Fumen"};
        auto comets = run.Scenes().FindAllActive<Comet>().size();
        for (auto i = comets; i < std::size_t(COMETS); ++i) {
            auto* o = rt.Instantiate(rt.LoadTemplate(std::string("HexComet-") + kinds[i % 3]));
            o->GetTransform().SetPosition({-8.5f + float(i % 20) * 0.9f, 0.5f + float(i / 20) * 0.45f, 0});
            o->GetComponent<Comet>()->startSpeed = 0.05f;  // drifting, not leaving
        }
        std::size_t spells = 0;
        for (auto* s : run.Scenes().FindAllActive<Spell>())
            if (s->Object().CompareTag(Spell::TAG)) ++spells;
        for (auto i = spells; i < std::size_t(SPELLS); ++i) {
            auto* o = rt.Instantiate(rt.LoadTemplate(std::string("HexSpell-") + kinds[i % 3]));
            o->GetTransform().SetPosition({-8.0f + float(i % 10) * 1.6f, -3.2f + float(i / 10) * 0.5f, 0});
            o->GetTransform().SetRotation(i % 2 ? 90.0f : -90.0f);  // flying sideways, below the comets
            o->GetComponent<Spell>()->speed = 0.05f;
        }
    }
};

void BM_SpellDefenceFrame(benchmark::State& state) {
    Field field;
    int frame = 0;
    for (auto _ : state) {
        field.run.AdvanceFrames(1);
        if (++frame % 30 == 0) {  // spells and comets that met are replaced
            state.PauseTiming();
            field.TopUp();
            state.ResumeTiming();
        }
    }
    std::size_t spells = 0;
    for (auto* s : field.run.Scenes().FindAllActive<Spell>())
        if (s->Object().CompareTag(Spell::TAG)) ++spells;
    state.counters["comets"] = double(field.run.Scenes().FindAllActive<Comet>().size());
    state.counters["spells"] = double(spells);
}
BENCHMARK(BM_SpellDefenceFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
