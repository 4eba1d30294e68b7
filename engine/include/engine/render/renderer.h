#pragma once
// Draws the frame through SDL_Renderer. Two backends share this one class:
//  - a window (resizable, high-DPI aware, accelerated where the platform allows);
//    with an aspect ratio asked for, the picture keeps it at any window size and
//    the rest of the window shows black bars (a letterbox);
//  - headless: a software renderer drawing into an offscreen surface of fixed
//    size, so tests and tools take real screenshots without a display.
// Coordinates are device pixels, origin top left.
//
// Drawn in software (headless, or a window without a graphics card), a frame
// is collected as a list of commands and compared with the last one when it
// ends: only the places where the two differ are drawn again and sent to the
// window, and a frame that changed nothing costs no drawing at all.
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;
struct SDL_Rect;

namespace engine {

// How a nine-slice reaches the renderer. Auto: composed pictures on a software
// renderer, where every copy carries a fixed cost and render targets are plain
// memory; one geometry call (batched by SDL) on a graphics card.
enum class NineSliceDrawing { Auto, Composed, Geometry };

struct RendererOptions {
    std::string Title = "Moonhollow";
    int Width = 1280;  // window size in points, or the headless surface in pixels
    int Height = 720;
    bool Headless = false;
    bool VSync = true;
    bool FullScreen = false;
    // Where the window opens on the desktop, in points; none: centred.
    std::optional<int> X, Y;
    // Width over height the picture keeps inside the window or surface (0: fill it).
    float AspectRatio = 0;
    NineSliceDrawing NineSlices = NineSliceDrawing::Auto;
    // Software drawing: each frame draws again only where it differs from the last.
    bool RedrawOnlyChanges = true;
};

// Where on the surface the visible part of `src` of the picture lands when it is
// copied onto `dst` at whole pixels: never less than it can touch.
PixelRect VisibleWhereDrawn(const Texture& texture, const PixelRect& src, const PixelRect& dst, bool flipX, bool flipY);

class Renderer {
public:
    explicit Renderer(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Headless() const { return headless_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Sdl() const { return renderer_; }

    // Drawable size in pixels (the window's may change on resize or a DPI change):
    // the picture's part of it when letterboxed.
    int Width() const;
    int Height() const;
    // Device pixels per window point: 2 on a typical high-DPI screen, 1 headless.
    float PixelScale() const;
    // Where the picture sits in the whole drawable area, in pixels.
    PixelRect Viewport() const;
    // A position in window points to the picture's pixels, and back.
    Vec2 WindowToPixels(Vec2 window) const;
    Vec2 PixelsToWindow(Vec2 pixels) const;

    bool VSync() const { return vsync_; }
    void SetVSync(bool on);

    void BeginFrame(Color clear = BLACK);
    // Writes pending captures from the finished frame, then shows it.
    void EndFrame();
    int FrameCount() const { return frameCount_; }

    // Whether frames are drawn again only where they changed (software drawing).
    bool RedrawsOnlyChanges() const { return partial_; }
    // Whether pictures drawn at their own size and fills go straight into the
    // drawing surface rather than through SDL's blitters (software drawing).
    bool DrawsDirectly() const { return direct_; }
    // Draws the next frame whole (the shown pixels were lost, a window exposed).
    void RedrawAll() { redrawAll_ = true; }
    // What the last finished frame drew: the whole surface, a few rectangles,
    // or nothing when it was the same as the one before.
    const std::vector<PixelRect>& RedrawnRegions() const { return redrawn_; }

    // Draws a texture (or the src part of it, in texture pixels) into dst, tinted.
    void DrawTexture(const Texture& texture, const Rect& dst, Color tint = WHITE, const Rect* src = nullptr,
                     bool flipX = false, bool flipY = false);
    // Nine-slice: corners keep their size (borders in the picture's own units,
    // times borderScale), edges stretch along one axis, the centre along both.
    void DrawNineSlice(const Texture& texture, const Rect& dst, const Borders& borders, float borderScale,
                       Color tint = WHITE, bool fillCenter = true);
    void FillRect(const Rect& rect, Color color);

    // Clip rectangles nest: each push intersects with the one in force.
    void PushClip(const Rect& rect);
    void PopClip();

    // Captures the frame under way into a JPEG once it has been drawn (in
    // EndFrame, before it is shown). The file is written whole or not at all.
    using CaptureDone = std::function<void(bool ok)>;
    void RequestCapture(std::filesystem::path file, CaptureDone done = {});
    // The same, handing the finished frame's pixels to a function.
    using FrameReader = std::function<void(SDL_Surface* pixels)>;
    void RequestFrame(FrameReader read);
    // The pixels drawn so far in this frame (or the last frame, between frames).
    SurfacePtr ReadPixels() const;

    // A texture from a CPU image; the surface is not kept.
    TextureRef CreateTexture(SDL_Surface* surface, std::string name, int width = 0, int height = 0) const;
    // The device image a texture made from this surface holds (for Texture::Replace).
    SDL_Texture* CreateDeviceImage(SDL_Surface* surface) const;

private:
    // Piece edges of a nine-slice in whole pixels: the destination's on the drawing
    // surface, the source's in the device image. Neighbouring pieces share edges,
    // so they meet without seams.
    struct SliceEdges {
        int DstX[4], DstY[4];
        int SrcX[4], SrcY[4];
    };
    bool Recording() const { return partial_ && inFrame_; }
    DrawCommand NewCommand(DrawCommand::Kind kind, const Texture* picture, const Rect& dst) const;
    void Record(DrawCommand command);
    void Execute(const DrawCommand& command, const PixelRect& region);
    void Redraw(const std::vector<PixelRect>& regions);
    // Whether the command, drawn, leaves nothing of what was under it in the region.
    bool Hides(const DrawCommand& command, const PixelRect& region);
    void Present();
    PixelRect Surface() const { return {0, 0, frameWidth_, frameHeight_}; }
    bool Letterboxed(const PixelRect& viewport) const;
    void ApplyViewport();

    void DrawTextureNow(const Texture& texture, const Rect& dst, Color tint, const Rect* src, bool flipX, bool flipY);
    void DrawNineSliceNow(const Texture& texture, const Rect& dst, const Borders& borders, float borderScale,
                          Color tint, bool fillCenter);
    void FillRectNow(const Rect& rect, Color color);
    std::optional<SliceEdges> EdgesOf(const Texture& texture, const Rect& dst, const Borders& borders,
                                      float borderScale) const;
    void DrawSliceGeometry(const Texture& texture, const SliceEdges& e, Color tint, bool fillCenter);
    SDL_Texture* ComposedSlices(const Texture& texture, const SliceEdges& e, bool fillCenter);
    SDL_Texture* ScaledCopy(const Texture& texture, const SDL_Rect& src, int width, int height, bool flipX, bool flipY);
    // The image to copy part `src` of a picture from, at whole pixels onto `dst`: the
    // picture's own (with `*part` = src) or its copy at that size (whole). Null when
    // that copy cannot be made.
    SDL_Texture* ImageAtSize(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, bool flipX, bool flipY,
                             const SDL_Rect** part);
    template <class Draw>
    SDL_Texture* Derived(const Texture& texture, const std::array<int, 11>& key, int width, int height, Draw draw);
    void DropUnusedDerived();
    // The finished copy of a derived image, as the renderer keeps it: one the
    // direct drawing can read when it is on.
    SDL_Texture* KeepDerived(SDL_Texture* drawn, int width, int height) const;

    // Direct drawing (direct_drawing.cpp): in software, a command whose pixels
    // are copied at their own size or filled is drawn straight into the surface
    // SDL draws into, with the arithmetic of SDL's blitters and without their
    // per-pixel cost; the rest still goes through SDL.
    bool CanDrawDirectly() const;
    // Finds the surface to draw into for this frame; false when it cannot be used.
    bool FindScreenPixels();
    // Draws the command within `clip` and true, or false when SDL has to.
    bool DrawDirectly(const DrawCommand& command, const PixelRect& clip);
    bool CompositeImage(SDL_Texture* image, const SDL_Rect& part, const SDL_Rect& dst, const PixelRect& clip,
                        Color tint, bool blend);
    void FillDirectly(const PixelRect& rect, Color color, bool blend);
    // SDL may still hold drawing of its own for the surface: done before pixels are written beside it.
    void FinishSdlDrawing();

    void ApplyClip();
    void SetSdlClip(const PixelRect* clip);
    void WritePendingCaptures();
    static int WatchWindow(void* self, SDL_Event* event);

    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);  // watched by its textures
    bool headless_ = false;
    bool vsync_ = false;
    bool composeSlices_ = false;
    float aspect_ = 0;
    int frameCount_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SurfacePtr target_;  // headless drawing surface
    std::vector<Rect> clips_;
    std::vector<FrameReader> captures_;

    bool partial_ = false;
    bool inFrame_ = false;
    bool drawnInPlace_ = false;  // pixels were read mid-frame; the rest of it draws at once
    bool redrawAll_ = true;
    bool clipped_ = false;             // whether sdlClip_ is in force
    bool direct_ = false;              // pictures and fills drawn straight into the surface (software drawing)
    bool sdlDrew_ = false;             // SDL was asked to draw since it last finished
    uint8_t* screenPixels_ = nullptr;  // the surface SDL draws into, this frame
    int screenPitch_ = 0;
    PixelRect sdlClip_;
    int frameWidth_ = 0, frameHeight_ = 0, shownWidth_ = 0, shownHeight_ = 0;
    PixelRect frameViewport_, shownViewport_;
    Color clear_ = BLACK, shownClear_ = BLACK;
    std::vector<DrawCommand> frame_;  // the frame being collected
    std::vector<DrawCommand> shown_;  // the last finished one (pictures not held)
    std::vector<PixelRect> redrawn_;
    std::vector<std::weak_ptr<const Texture>> derivedOwners_;  // pictures holding copies made from them
};

// Writes an image atomically (temporary file, then rename). False with a logged
// error when it cannot be written; an existing file is then left as it was.
bool SaveJpeg(SDL_Surface* surface, const std::filesystem::path& file, int quality = 90);
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
