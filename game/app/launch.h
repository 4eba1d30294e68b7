#pragma once
// What every way of running the game shares: where the assets are, the scene
// it starts from, and how to tell that the title is on screen and answering.
#include <filesystem>
#include <optional>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::App {

inline constexpr const char* START_SCENE = "Start";

// The environment variable that points the game and its tools at another assets folder.
inline constexpr const char* ASSETS_VARIABLE = "MOONHOLLOW_ASSETS";

// Where the game's assets are, found from the executable's own location and never
// from the working directory: $MOONHOLLOW_ASSETS when it holds assets, else
// ../share/moonhollow beside the executable (an installed prefix, a relocated copy
// or a build tree), else an assets/ folder above the executable. None when nothing holds them.
std::optional<std::filesystem::path> FindAssetsRoot(const char* argv0);
// The same, or a clear message on standard error and exit code 2.
std::filesystem::path FindAssetsRootOrExit(const char* argv0, const char* program);

// The title is the active scene, no switch or fade is under way and its menu
// takes input.
bool TitleIsInteractive(engine::Runtime& runtime);

}  // namespace Larkspur::Moonhollow::App
