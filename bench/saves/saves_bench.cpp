// Saved games with 500 saves in the index: the time of one save (state file and
// index, not the screenshot), of opening the load screen until it takes input,
// until the pictures in sight are in, and of each frame while scrolling the 500.
//   build/rel/bin/saves_bench [--window] [DATA_FOLDER]   (default: a new folder under /tmp)
// --window draws the load screen in a real window (under Xvfb: xvfb-run -a).
#include "engine/graphics.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "saves/load_game_view.h"
#include "saves/save_load.h"
#include "saves/save_state.h"
#include "saves/screenshot_manager.h"

#include <ink/story.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Larkspur::Moonhollow::LoadGame::SaveGameList;
using Larkspur::State::SaveGameCollection;
using Larkspur::State::SaveState;
using Larkspur::Utils::SaveLoad;
using Larkspur::Utils::ScreenShotManager;

namespace {

const fs::path ASSETS = fs::path(MOONHOLLOW_SOURCE_DIR) / "assets";

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    std::printf("%-40s n=%zu  median %.2f ms  mean %.2f ms  p95 %.2f ms  max %.2f ms\n", what, ms.size(),
                ms[ms.size() / 2], sum / ms.size(), ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back());
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    bool window = false;
    fs::path dir = fs::temp_directory_path() / ("saves-bench-" + std::to_string(::getpid()));
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--window")
            window = true;
        else
            dir = argv[i];
    }
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::paths::OverrideDataDirectory(dir);

    // A real state: the shipped story a few lines in.
    ink::Story story(Read(ASSETS / "stories" / "Pimsy.json"));
    for (int i = 0; i < 10 && story.CanContinue(); ++i) story.Continue();
    const std::string state = story.StateToJson();

    // 500 saves, each with a screenshot of the size a 1280x720 window captures.
    SaveState store;
    SaveGameCollection index;
    {
        engine::HeadlessRunner run({.AssetsRoot = ASSETS});
        engine::GraphicsOptions o;
        o.Window.Headless = true;
        o.DefaultFont = "fonts/Andika-Regular";
        engine::Graphics gfx(run.GetRuntime(), o);
        run.Scenes().LoadNow("Library");
        run.AdvanceFrames(2);
        const fs::path shot = dir / "shot.jpg";
        engine::SaveJpeg(gfx.GetRenderer().ReadPixels().get(), shot);
        for (int i = 0; i < 500; ++i) {
            auto e = store.CreateSave("Pimsy");
            e.UpdateMetaData();
            e.Player = "Pimsy";
            e.SceneName = "Library";
            std::ofstream(dir / e.FileName, std::ios::binary) << state;
            fs::copy_file(shot, ScreenShotManager::ScreenShotPath(e.FileName));
            index.Add(e);
        }
        std::ofstream(dir / "index.dat", std::ios::binary) << index.ToJson();
    }
    std::printf("data folder %s, state file %zu bytes, index %zu bytes\n", dir.c_str(), state.size(),
                index.ToJson().size());

    // A save: the state file and the index, both written atomically and flushed.
    std::vector<double> saves;
    for (int i = 0; i < 100; ++i) {
        auto e = store.CreateSave("Pimsy");
        e.Player = "Pimsy";
        e.CreatedOn = Larkspur::State::FormatCreatedOn(std::time(nullptr));
        const auto t0 = Clock::now();
        if (!SaveLoad::Save(e, state)) return 1;
        saves.push_back(Ms(Clock::now() - t0));
        SaveLoad::Delete(e);  // back to 500
    }
    Report("save with 500 in the index", saves);

    // The load screen, drawn in software at 1280x720 as in a window without a graphics card.
    std::vector<double> opens, fills;
    std::vector<double> frames, flings;
    for (int round = 0; round < 5; ++round) {
        engine::HeadlessRunner run({.AssetsRoot = ASSETS});
        engine::GraphicsOptions o;
        o.Window.Headless = !window;
        o.Window.VSync = false;
        o.DefaultFont = "fonts/Andika-Regular";
        engine::Graphics gfx(run.GetRuntime(), o);
        run.Scenes().LoadNow("Start");
        const auto t0 = Clock::now();
        run.Scenes().LoadNow("_Load");
        SaveGameList* list = nullptr;
        while (!(list = run.Scenes().FindFirstActive<SaveGameList>()) || list->VisibleSlots().empty())
            run.AdvanceFrames(1);
        opens.push_back(Ms(Clock::now() - t0));
        auto loading = [&] {
            for (auto* s : list->VisibleSlots())
                if (s->saveGamePreview->IsLoading()) return true;
            return false;
        };
        while (loading()) run.AdvanceFrames(1);
        fills.push_back(Ms(Clock::now() - t0));
        if (round > 0) continue;
        // Scrolling with the wheel: one step a frame (about 22 saves a second),
        // then three (a fling), down through all 500 and back up.
        auto* rect = list->Scroll->Object().GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->ScreenRect();
        run.Input().MovePointer({r.X + r.W / 2, r.Y + r.H / 2});
        run.AdvanceFrames(1);
        for (float step : {1.0f, 3.0f}) {
            const int each = int(500 * 164 / (60 * step)) + 10;  // frames to the end
            auto& into = step == 1.0f ? frames : flings;
            for (int i = 0; i < 2 * each; ++i) {
                gfx.AddScroll({0, i < each ? -step : step});
                const auto f0 = Clock::now();
                run.AdvanceFrames(1);
                into.push_back(Ms(Clock::now() - f0));
            }
        }
        std::printf("drawn %s, %d x %d pixels\n", window ? "in a window" : "headless", gfx.GetRenderer().Width(),
                    gfx.GetRenderer().Height());
    }
    Report("load screen: open until it takes input", opens);
    Report("load screen: until the pictures in sight", fills);
    Report("scrolling, 1 wheel step a frame", frames);
    Report("scrolling, 3 wheel steps a frame", flings);
    auto over = [](const std::vector<double>& v) {
        return std::count_if(v.begin(), v.end(), [](double ms) { return ms > 1000.0 / 60; });
    };
    std::printf("frames over 16.7 ms: %td of %zu (1 step), %td of %zu (3 steps)\n", over(frames), frames.size(),
                over(flings), flings.size());
    fs::remove_all(dir);
    return 0;
}
