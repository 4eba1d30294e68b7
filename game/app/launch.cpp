#include "app/launch.h"

#include "engine/runtime.h"
#include "menus/menu.h"
#include "scenes/scene_controller.h"

#include <system_error>

namespace Larkspur::Moonhollow::App {

std::filesystem::path FindAssetsRoot(const char* argv0) {
    std::error_code ec;
    if (std::filesystem::is_regular_file("assets/SceneConfig.json", ec)) return "assets";
    if (argv0) {
        auto exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec);
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (std::filesystem::is_regular_file(dir / "assets" / "SceneConfig.json", ec)) return dir / "assets";
    }
#ifdef MOONHOLLOW_ASSETS_DIR
    return MOONHOLLOW_ASSETS_DIR;
#else
    return "assets";
#endif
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
