// Pictures of the load screen for the documentation, from the saves in a data
// folder: the list as it opens, scrolled to the end, and with the first
// slot's delete confirmation up.
//   build/rel/bin/load_screen_shots DATA_HOME OUT_DIR   (DATA_HOME holds moonhollow/index.dat)
#include "engine/graphics.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/runtime.h"
#include "engine/ui/selectable.h"
#include "saves/load_game_view.h"
#include "saves/save_load_events.h"
#include "saves/screenshot_manager.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using Larkspur::Moonhollow::LoadGame::SaveGameList;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: load_screen_shots DATA_HOME OUT_DIR\n");
        return 2;
    }
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    engine::paths::OverrideDataDirectory(fs::path(argv[1]) / "moonhollow");
    const fs::path out = argv[2];
    fs::create_directories(out);
    const fs::path assets = fs::path(MOONHOLLOW_SOURCE_DIR) / "assets";
    engine::HeadlessRunner run({.AssetsRoot = assets});
    engine::GraphicsOptions o;
    o.Window.Headless = true;
    o.DefaultFont = "fonts/Andika-Regular";
    engine::Graphics gfx(run.GetRuntime(), o);
    run.Scenes().LoadNow("Start");
    run.Scenes().LoadNow("_Load");
    run.AdvanceSeconds(3.0);  // past the loading screen, faded in, pictures loaded
    auto shot = [&](const char* name) {
        run.AdvanceFrames(2);
        engine::SavePng(gfx.GetRenderer().ReadPixels().get(), out / name);
    };
    auto* list = run.Scenes().FindFirstActive<SaveGameList>();
    if (!list || list->VisibleSlots().empty()) {
        shot("load-screen-empty.png");
        return 0;
    }
    shot("load-screen.png");
    run.Input().Tap(engine::Key::End);
    run.AdvanceSeconds(0.3);
    shot("load-screen-end.png");
    run.Input().Tap(engine::Key::Home);
    run.AdvanceFrames(2);
    if (auto* first = list->SlotFor(0); first && first->deleteButton) first->deleteButton->Press();
    shot("load-screen-delete.png");
    // The saving sign over the screen, and a notice for the player under it.
    Larkspur::Utils::ScreenShotManager::BeforeScreenshot.Raise();
    Larkspur::Events::SaveLoadEvents::Notice(
        "Your game could not be saved: there is no room left on the disk, or the save folder can't be written. "
        "Your earlier saves are safe.");
    run.AdvanceSeconds(0.5);
    shot("saving-indicator.png");
    return 0;
}
