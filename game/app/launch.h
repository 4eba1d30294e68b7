#pragma once
// What every way of running the game shares: where the assets are, the scene
// it starts from, and how to tell that the title is on screen and answering.
#include <filesystem>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::App {

inline constexpr const char* START_SCENE = "Start";

// assets/ in the working directory, else beside or above the executable, else
// the source tree the game was built from.
std::filesystem::path FindAssetsRoot(const char* argv0);

// The title is the active scene, no switch or fade is under way and its menu
// takes input.
bool TitleIsInteractive(engine::Runtime& runtime);

}  // namespace Larkspur::Moonhollow::App
