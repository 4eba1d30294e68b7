#include "app/launch.h"

#include "engine/runtime.h"
#include "menus/menu.h"
#include "scenes/scene_controller.h"

#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace Larkspur::Moonhollow::App {

namespace {

bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "SceneConfig.json", ec);
}

// The running executable's own file, whatever the working directory and
// however it was started; argv[0] only when the system can't say.
std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self;
    if (argv0 && std::filesystem::path(argv0).is_absolute()) return std::filesystem::weakly_canonical(argv0, ec);
    return {};
}

}  // namespace

std::optional<std::filesystem::path> FindAssetsRoot(const char* argv0) {
    if (const char* env = std::getenv(ASSETS_VARIABLE); env && *env) {
        if (HoldsAssets(env)) return std::filesystem::path(env);
        engine::log::Error(
            "{} is set to \"{}\", which holds no game assets (no SceneConfig.json); looking beside the executable "
            "instead",
            ASSETS_VARIABLE, env);
    }
    const auto exe = ExecutablePath(argv0);
    if (exe.empty()) return std::nullopt;
    // An installed or relocated copy: PREFIX/bin/moonhollow beside PREFIX/share/moonhollow.
    // A build tree has the same shape (its share/moonhollow points at the source assets).
    const auto bin = exe.parent_path();
    if (HoldsAssets(bin.parent_path() / "share" / "moonhollow")) return bin.parent_path() / "share" / "moonhollow";
    // A build folder inside the checkout: assets/ in a folder above the executable.
    for (auto dir = bin; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (HoldsAssets(dir / "assets")) return dir / "assets";
    return std::nullopt;
}

std::filesystem::path FindAssetsRootOrExit(const char* argv0, const char* program) {
    if (auto root = FindAssetsRoot(argv0)) return *root;
    std::fprintf(stderr,
                 "%s: cannot find the game's assets: looked in ../share/moonhollow beside the executable and in "
                 "assets/ above it; set %s to the assets folder\n",
                 program, ASSETS_VARIABLE);
    std::exit(2);
}

bool TitleIsInteractive(engine::Runtime& runtime) {
    auto* controller = SceneControl::SceneController::Instance();
    if (!controller || controller->IsSwitching()) return false;
    if (!controller->IsActiveScene(controller->config.titleScreen)) return false;
    if (controller->Fader && controller->Fader->isFading()) return false;
    auto* menu = runtime.Scenes().FindFirstActive<TitleMenu>();
    return menu && !menu->IsCovered();
}

}  // namespace Larkspur::Moonhollow::App
