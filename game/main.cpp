// Moonhollow: opens the window at the stored size and place (full screen when
// stored so), starts the sound, and runs the game from its start scene until
// the player quits.
#include "app/game_window.h"
#include "app/launch.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/platform/sdl_display.h"
#include "engine/platform/sdl_input.h"
#include "engine/runtime.h"
#include "scenes/loading_screen.h"
#include "settings/stored_window.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>

namespace App = Larkspur::Moonhollow::App;

namespace {

// Reports once how long it took from the start of the program until the title
// answered, leaving out the time the loading screen is held on purpose.
void WatchStartup(engine::Runtime& runtime, std::chrono::steady_clock::time_point started) {
    auto held = std::make_shared<double>(0.0);
    auto id = std::make_shared<engine::FrameHookId>(0);
    *id = runtime.AddFrameHook(engine::FramePhase::BeforeUpdate, [&runtime, started, held, id] {
        if (auto* loading = Larkspur::LoadingScene::LoadingScreen::Instance(); loading && loading->isLoading())
            *held = std::max(*held, double(loading->timeElapsed()));
        if (!App::TitleIsInteractive(runtime)) return;
        const double total =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        engine::log::Info(
            "The title is ready after {:.0f} ms ({:.0f} ms without the loading screen's hold).", total,
            total - 1000.0 * std::min(*held, double(Larkspur::LoadingScene::LoadingScreen::MIN_TIME_TO_SHOW)));
        runtime.RemoveFrameHook(*id);
    });
}

// One line each time another scene becomes the active one: a log that shows
// where the player was when something went wrong.
void LogSceneChanges(engine::Runtime& runtime) {
    auto shown = std::make_shared<std::string>();
    runtime.AddFrameHook(engine::FramePhase::BeforeUpdate, [&runtime, shown] {
        const auto* active = runtime.Scenes().ActiveScene();
        if (!active || active->Name() == *shown) return;
        *shown = active->Name();
        engine::log::Info("Scene {} is active.", *shown);
    });
}

// Opening the sound output (a sound server, a device) can take a good part of
// a second: do it once the first frame, the loading screen, is on screen.
void OpenSoundBehindTheLoadingScreen(engine::Runtime& runtime, engine::Graphics& graphics, engine::AudioSystem& audio) {
    auto id = std::make_shared<engine::FrameHookId>(0);
    *id = runtime.AddFrameHook(engine::FramePhase::BeforeUpdate, [&runtime, &graphics, &audio, id] {
        if (graphics.GetRenderer().FrameCount() < 1) return;
        audio.Device().Prepare();
        runtime.RemoveFrameHook(*id);
    });
}

}  // namespace

int main(int, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    engine::log::Info("Moonhollow starting");
    const auto assets = App::FindAssetsRootOrExit(argv[0], "moonhollow");

    engine::RuntimeOptions options;
    options.AssetsRoot = assets;
    engine::Runtime runtime(options, std::make_unique<engine::SdlDisplay>(), std::make_unique<engine::SdlInput>());

    // The stored size and place, never larger than the desktop nor off every screen.
    const auto& display = runtime.GetDisplay();
    const auto stored =
        Larkspur::Moonhollow::Settings::StoredWindow(display.CurrentResolution(), display.DesktopAreas());
    App::WindowRequest window;
    window.Width = stored.Width;
    window.Height = stored.Height;
    window.FullScreen = stored.FullScreen;
    window.X = stored.X;
    window.Y = stored.Y;
    std::unique_ptr<engine::Graphics> graphics;
    try {
        graphics = App::OpenGameWindow(runtime, window);
    } catch (const std::exception& e) {
        engine::log::Error("Cannot open the game's window: {}", e.what());
        return 1;
    }
    engine::AudioSystem audio(runtime, engine::CreateMixerDevice(assets));
    OpenSoundBehindTheLoadingScreen(runtime, *graphics, audio);

    WatchStartup(runtime, started);
    LogSceneChanges(runtime);
    try {
        runtime.Scenes().LoadNow(App::START_SCENE);
    } catch (const std::exception& e) {
        engine::log::Error("Cannot load the start scene: {}", e.what());
        return 1;
    }
    runtime.Run();
    runtime.Shutdown();
    // One line at exit lets a measuring script divide CPU time by frames drawn.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::log::Info("Drew {} frames in {:.1f} s.", graphics->GetRenderer().FrameCount(), seconds);
    return 0;
}
