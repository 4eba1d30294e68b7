#pragma once
// The drawing side of a running game: one renderer with its picture and font
// caches, installed on a Runtime. Once installed it draws every frame (in the
// runtime's render phase): the sprites seen by the main camera, then the
// interface layers by sort order. Components reach it with Graphics::For; where
// none is installed (logic-only tests) they simply draw nothing.
#include "engine/math.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_look.h"
#include "engine/render/texture_cache.h"
#include "engine/render/texture_request.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Runtime;
class SpriteRenderer;

struct GraphicsOptions {
    RendererOptions Window;
    Color Background{0, 0, 0, 1};
    // The font family used when a text names none.
    std::string DefaultFont = "fonts/Default";
};

class Graphics {
public:
    Graphics(Runtime& runtime, GraphicsOptions options);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The graphics installed on a runtime, or null.
    static Graphics* For(const Runtime& runtime);

    Runtime& GetRuntime() const { return runtime_; }
    Renderer& GetRenderer() { return *renderer_; }
    TextureCache& Textures() { return *textures_; }
    FontLibrary& Fonts() { return *fonts_; }
    TextLayoutCache& Layouts() { return *layouts_; }
    TextureLoader& Loader() { return *loader_; }

    // Drawing surface size in pixels.
    Vec2 ScreenSize() const;
    // Converts an input position (window coordinates) to drawing pixels, through
    // the scaling and the bars of a letterboxed picture; and back.
    Vec2 InputToPixels(Vec2 windowPosition) const;
    Vec2 PixelsToInput(Vec2 pixels) const;

    // Mouse wheel movement this frame (y up), from the input layer and from tests.
    Vec2 ScrollDelta() const { return scroll_; }
    void AddScroll(Vec2 delta) { pendingScroll_ = pendingScroll_ + delta; }

    // The player's look for every interface text (size scale, family, contrast).
    const TextLook& GetTextLook() const { return textLook_; }
    void SetTextLook(TextLook look);

    // Draws one frame now (the render hook calls this).
    void DrawFrame();
    // Every sprite of an active object, in hierarchy order, found again only when the
    // hierarchy changed; whether each is enabled, or being destroyed, is for the caller to check.
    const std::vector<SpriteRenderer*>& SpritesOfActiveObjects();
    // While off, frames run without being drawn (a tool fast-forwarding through a
    // scripted stretch of play); pictures still load, and the next frame after it
    // is turned back on is drawn whole.
    void SetDrawing(bool on) { drawing_ = on; }
    bool Drawing() const { return drawing_; }
    // How many times a layer's layout has been worked out while drawing: only
    // when something it depends on changed.
    std::uint64_t LayoutPasses() const { return layoutPasses_; }

private:
    friend void DrawInterface(Graphics& gfx);
    friend void DrawSprites(Graphics& gfx, const Camera& camera);
    void BeginFrame();

    Runtime& runtime_;
    GraphicsOptions options_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextLayoutCache> layouts_;
    std::unique_ptr<TextureLoader> loader_;
    Vec2 scroll_{}, pendingScroll_{};
    TextLook textLook_;
    bool drawing_ = true;
    int beforeHook_ = 0;
    int renderHook_ = 0;
    std::vector<Canvas*> shownCanvases_;  // the interface walk's list, kept between frames
    std::vector<SpriteRenderer*> sprites_;
    std::uint64_t spritesVersion_ = 0;  // the hierarchy they were found in
    struct SpriteAtDepth {
        SpriteRenderer* Sprite;
        float Depth;
    };
    std::vector<SpriteAtDepth> spritesInOrder_;  // the sprite walk's list, kept between frames
    std::uint64_t layoutPasses_ = 0;
};

}  // namespace engine
