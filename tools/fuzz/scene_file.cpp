// Scene files: any bytes as a scene are built (validated, nothing run) or refused
// with one SceneLoadError. The game's components are registered, and the shipped
// templates are there to be included.
#include "harness.h"

#include "engine/headless.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_format.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct Folder {
    std::filesystem::path root;
    std::unique_ptr<engine::HeadlessRunner> run;
    Folder() {
        root = std::filesystem::temp_directory_path() / ("moonhollow-fuzz-scenes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::filesystem::path(MOONHOLLOW_ASSETS_DIR) / "scenes" / "templates",
                                                  root / "scenes" / "templates", ec);
        std::ofstream(root / "scenes" / "build-list.txt") << "Fuzz\n";
        engine::log::SetConsoleEnabled(false);
        run = std::make_unique<engine::HeadlessRunner>(engine::HeadlessOptions{.AssetsRoot = root});
    }
    ~Folder() {
        run.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    {
        std::ofstream out(folder.root / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        folder.run->Scenes().Validate("Fuzz");
    } catch (const engine::SceneLoadError&) {}
    return 0;
}
