#pragma once
// Drawing for a headless game test: the software renderer on an offscreen
// surface of the given size, with the game's own text font.
#include "engine/graphics.h"

#include <memory>

namespace moonhollow_test {

inline std::unique_ptr<engine::Graphics> HeadlessGraphics(engine::Runtime& runtime, int width, int height) {
    engine::GraphicsOptions o;
    o.Window.Headless = true;
    o.Window.Width = width;
    o.Window.Height = height;
    o.DefaultFont = "fonts/Andika-Regular";
    return std::make_unique<engine::Graphics>(runtime, o);
}

}  // namespace moonhollow_test
