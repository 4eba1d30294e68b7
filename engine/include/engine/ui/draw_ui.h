#pragma once
// Drawing and layout passes over the interface layers.
#include <vector>

namespace engine {

class Canvas;
class Graphics;
class Runtime;

// The canvases that are shown, in drawing order (sort order, then scene and
// hierarchy order).
std::vector<Canvas*> ShownCanvases(const Runtime& runtime);
// Applies layout, then draws every shown layer.
void DrawInterface(Graphics& gfx);
// Layout groups and size fitters under a canvas, top down.
void ApplyLayouts(Canvas& canvas);

}  // namespace engine
