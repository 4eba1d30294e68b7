#pragma once
// The one way the game and its tools open the game's window (or, headless, its
// drawing surface): the game's title, background and font, and the picture
// kept at 16:9 with bars around it in a window of any other shape, so the game,
// moonhollow-shot and moonhollow-play draw the same frames.
#include "engine/graphics.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::App {

// The shape every scene is laid out for.
inline constexpr float PICTURE_ASPECT = 16.0f / 9.0f;

struct WindowRequest {
    std::string Title = "Moonhollow";
    int Width = 1280, Height = 720;
    bool FullScreen = false;
    std::optional<int> X, Y;  // none: centred
    bool Headless = false;
    bool VSync = true;
};

engine::GraphicsOptions GameGraphicsOptions(const WindowRequest& request);

// Opens the window as asked. When that fails and the request was not already
// 1280x720 in a centred window, tries once more that way (no stored size or
// place may keep the game from starting); throws when that fails too.
std::unique_ptr<engine::Graphics> OpenGameWindow(engine::Runtime& runtime, const WindowRequest& request);

}  // namespace Larkspur::Moonhollow::App
