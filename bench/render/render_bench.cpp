// Interface drawing and text layout, headless at 1920x1080.
//   build/bench/bin/render_bench
#include "engine/graphics.h"
#include "engine/headless.h"
#include "engine/render/text_layout.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_ui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(MOONHOLLOW_SOURCE_DIR) / "assets";

struct Layer {
    engine::HeadlessRunner run{engine::HeadlessOptions{ASSETS}};
    std::unique_ptr<engine::Graphics> gfx;

    Layer() {
        engine::GraphicsOptions o;
        o.Window.Headless = true;
        o.Window.Width = 1920;
        o.Window.Height = 1080;
        o.DefaultFont = "fonts/Andika-Regular";
        gfx = std::make_unique<engine::Graphics>(run.GetRuntime(), o);
        auto& canvas = run.GetRuntime().CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto element = [&](const std::string& name, float x, float y, float w, float h) -> engine::GameObject& {
            auto& o = canvas.CreateChild(name);
            auto& rt = o.AddComponent<engine::RectTransform>();
            rt.AnchorMin = rt.AnchorMax = rt.Pivot = {0, 0};
            rt.SizeDelta = {w, h};
            rt.AnchoredPosition = {x, y};
            return o;
        };
        // 300 pictures: nine-sliced buttons and plain icons, 64 to 160 units across.
        for (int i = 0; i < 300; ++i) {
            auto& img = element("Image" + std::to_string(i), (i % 20) * 95.0f, (i / 20) * 70.0f, 64 + (i % 4) * 32, 64)
                            .AddComponent<engine::Image>();
            img.Sprite = i % 2 ? "art/ui/gallery/Button" : "art/ui/gallery/Knob";
            if (i % 2) img.Border = {12, 12, 12, 12};
        }
        // 200 labels of a few words, some with tags.
        for (int i = 0; i < 200; ++i) {
            auto& t = element("Text" + std::to_string(i), (i % 10) * 190.0f, (i / 10) * 52.0f, 180, 48)
                          .AddComponent<engine::Text>();
            t.Content = i % 3 ? "Saved game " + std::to_string(i)
                              : "<b>Load</b> game <color=red>" + std::to_string(i) + "</color>";
            t.FontSize = 24;
        }
    }
};

// One whole frame: layout, every element drawn (rasterised in software here;
// a window's renderer hands that part to the graphics card).
void BM_LayerFrame(benchmark::State& state) {
    Layer layer;
    layer.run.AdvanceFrames(2);  // pictures, glyphs and text images made once
    for (auto _ : state) {
        layer.gfx->GetRenderer().RedrawAll();
        layer.run.AdvanceFrames(1);
    }
}
BENCHMARK(BM_LayerFrame)->Unit(benchmark::kMillisecond);

// A frame in which one label types one more letter, as while a line types: in
// software only the places that changed are drawn again.
void BM_LayerFrameOneTextTyping(benchmark::State& state) {
    Layer layer;
    auto* text = layer.run.Find("Canvas/Text42")->GetComponent<engine::Text>();
    text->Content = "The moonlit corridor whispered of secrets and half-remembered spells.";
    text->VisibleCharacters = 0;
    layer.run.AdvanceFrames(2);
    for (auto _ : state) {
        text->VisibleCharacters = (text->VisibleCharacters + 1) % 60;
        layer.run.AdvanceFrames(1);
    }
}
BENCHMARK(BM_LayerFrameOneTextTyping)->Unit(benchmark::kMillisecond);

// The interface's own share of that frame: layout and the walk that issues the
// draw calls, measured against a renderer that culls everything (all elements
// moved off screen), so no pixels are touched.
void BM_LayerFrameWithoutPixels(benchmark::State& state) {
    Layer layer;
    layer.run.AdvanceFrames(2);
    auto& renderer = layer.gfx->GetRenderer();
    for (auto _ : state) {
        renderer.BeginFrame();
        renderer.PushClip({-10, -10, 1, 1});  // nothing reaches the surface
        engine::DrawInterface(*layer.gfx);
        renderer.PopClip();
        renderer.EndFrame();  // SDL carries out the queued (clipped) draws here
    }
}
BENCHMARK(BM_LayerFrameWithoutPixels)->Unit(benchmark::kMillisecond);

std::string RichText(int words) {
    static const char* WORDS[] = {"the",      "moonlit",
                                  "corridor", "whispered",
                                  "of",       "<b>secrets</b>",
                                  "and",      "<i>half-remembered</i>",
                                  "spells;",  "<color=#c0392b>Pimsy</color>",
                                  "laughed,", "<size=30>softly</size>",
                                  "beside",   "Ozenne."};
    std::string s;
    for (int i = 0; i < words; ++i) {
        if (i) s += (i % 97 == 0) ? "\n" : " ";
        s += WORDS[i % (sizeof(WORDS) / sizeof(*WORDS))];
    }
    return s;
}

// The first layout of a long rich text (nothing of it cached), fonts open.
void BM_FirstLayout2000Words(benchmark::State& state) {
    engine::FontLibrary fonts(ASSETS);
    fonts.SetDefaultFamily("fonts/Andika-Regular");
    engine::TextStyle style;
    style.Size = 24;
    std::string text = RichText(2000);
    benchmark::DoNotOptimize(engine::LayOutText(fonts, text, style, 900, 0));  // opens the faces
    for (auto _ : state) benchmark::DoNotOptimize(engine::LayOutText(fonts, text, style, 900, 0));
}
BENCHMARK(BM_FirstLayout2000Words)->Unit(benchmark::kMillisecond);

// The same from nothing: fonts opened and every glyph measured for the first time.
void BM_FirstLayout2000WordsColdFonts(benchmark::State& state) {
    std::string text = RichText(2000);
    engine::TextStyle style;
    style.Size = 24;
    for (auto _ : state) {
        engine::FontLibrary fonts(ASSETS);
        fonts.SetDefaultFamily("fonts/Andika-Regular");
        benchmark::DoNotOptimize(engine::LayOutText(fonts, text, style, 900, 0));
    }
}
BENCHMARK(BM_FirstLayout2000WordsColdFonts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
