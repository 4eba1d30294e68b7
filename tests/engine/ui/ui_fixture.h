#pragma once
// A headless runtime with graphics installed, and helpers to build interface
// elements in code: canvases of a 1920x1080 reference drawn at 960x540.
#include "engine/graphics.h"
#include "engine/headless.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "../render/render_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::test {

class UiFixture : public testing::Test {
protected:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;

    UiFixture() : run_(HeadlessOptions{dir_.Path()}) {
        GraphicsOptions o;
        o.Window.Headless = true;
        o.Window.Width = WIDTH;
        o.Window.Height = HEIGHT;
        o.DefaultFont = SystemFallbackFont().string();
        gfx_ = std::make_unique<Graphics>(run_.GetRuntime(), o);
    }
    ~UiFixture() override {
        run_.GetRuntime().Shutdown();
        gfx_.reset();
    }

    GameObject& MakeCanvas(int sortOrder = 0, const std::string& name = "Canvas") {
        GameObject& o = run_.GetRuntime().CreateObject(name);
        o.AddComponent<RectTransform>();
        o.AddComponent<Canvas>().SortOrder = sortOrder;
        return o;
    }

    GameObject& MakeEventSystem() {
        GameObject& o = run_.GetRuntime().CreateObject("EventSystem");
        o.AddComponent<EventSystem>();
        return o;
    }

    // An element at (x, y) from the parent's bottom-left corner, w by h, in reference units.
    GameObject& MakeElement(GameObject& parent, const std::string& name, Rect r) {
        GameObject& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<RectTransform>();
        rt.AnchorMin = rt.AnchorMax = {0, 0};
        rt.Pivot = {0, 0};
        rt.SizeDelta = {r.W, r.H};
        rt.AnchoredPosition = {r.X, r.Y};
        return o;
    }

    Image& MakeImage(GameObject& parent, const std::string& name, Rect r, Color c) {
        auto& img = MakeElement(parent, name, r).AddComponent<Image>();
        img.Colour = c;
        return img;
    }

    // The centre of an element on screen, in pixels.
    static Vec2 CentreOf(GameObject& o) {
        Rect r = o.GetComponent<RectTransform>()->ScreenRect();
        return {r.X + r.W / 2, r.Y + r.H / 2};
    }

    SurfacePtr Frame() {
        run_.AdvanceFrames(1);
        return gfx_->GetRenderer().ReadPixels();
    }

    void Click(Vec2 at) {
        run_.Input().MovePointer(at);
        run_.Input().Click(at);
        run_.AdvanceFrames(1);
    }

    ScratchDir dir_;
    HeadlessRunner run_;
    std::unique_ptr<Graphics> gfx_;
};

}  // namespace engine::test
