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
// The same into `out`, reusing its storage.
void ShownCanvases(const Runtime& runtime, std::vector<Canvas*>& out);
// Applies layout, then draws every shown layer.
void DrawInterface(Graphics& gfx);
// Layout groups and size fitters under a canvas, top down.
void ApplyLayouts(Canvas& canvas);

}  // namespace engine
