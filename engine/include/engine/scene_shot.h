#pragma once
// Renders a scene headless and returns the last frame: the screenshot tool and
// the screenshot tests share this.
#include "engine/graphics.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Runtime;

struct SceneShotOptions {
    std::filesystem::path AssetsRoot = "assets";
    std::string Scene;
    int Width = 1920;
    int Height = 1080;
    int Frames = 5;
    std::string DefaultFont = "fonts/Andika-Regular";
    // The look to draw with (background, font, the picture's shape) instead of
    // the plain one; its size and window fields are the shot's own.
    std::optional<GraphicsOptions> Look;
    // Runs after the scene loaded, before the frames (to click, select, ...).
    std::function<void(Runtime&)> Prepare;
};

// The pixels of the last frame, or null (logged) when the scene cannot be shown.
SurfacePtr TakeSceneShot(const SceneShotOptions& options);

}  // namespace engine
