#include "engine/render/renderer.h"

#include "direct_rendering.h"
#include "whole_pixels.h"
#include "engine/atomic_file.h"
#include "engine/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

SDL_FRect ToSdl(const Rect& r) { return {r.X, r.Y, r.W, r.H}; }

// Every copy says how it blends: an image copied without blending once is blended the next time.
void Modulate(SDL_Texture* t, Color c, SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, ColorByte(c.R), ColorByte(c.G), ColorByte(c.B));
    SDL_SetTextureAlphaMod(t, ColorByte(c.A));
}

// Whether an OpenGL renderer runs on Mesa's CPU rasterisers rather than a graphics card.
bool UsesSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view cpu : {"llvmpipe", "softpipe", "software rasterizer"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

// SDL's software renderer accepts vertical sync but shows its frames at once.
bool PresentWaitsForTheDisplay(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
           !(info.flags & SDL_RENDERER_SOFTWARE);
}

// Writes through `encode` into a temporary file beside `file`, then renames it
// over `file`, so that a failed write leaves an existing file as it was.
template <class Encode>
bool WriteImageAtomically(const std::filesystem::path& file, Encode encode) {
    std::string encoderError, error;
    bool written = ReplaceFileAtomically(
        file,
        [&](const std::filesystem::path& temp) {
            if (encode(temp.c_str()) == 0) return true;
            encoderError = IMG_GetError();
            return false;
        },
        &error);
    if (!written) log::Error("Could not write {}: {}", file.string(), encoderError.empty() ? error : encoderError);
    return written;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

bool EveryPixelOpaque(SDL_Surface* surface) {
    if (!surface || SDL_HasColorKey(surface) || surface->format->palette) return false;
    const Uint32 alpha = surface->format->Amask;
    if (alpha == 0) return true;
    if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & alpha) != alpha) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

PixelRect VisibleBounds(SDL_Surface* surface) {
    if (!surface) return {};
    const PixelRect whole{0, 0, surface->w, surface->h};
    const Uint32 alpha = surface->format->Amask;
    if (alpha == 0 || surface->format->BytesPerPixel != 4 || SDL_HasColorKey(surface) || SDL_LockSurface(surface) != 0)
        return whole;
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] & alpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    SDL_UnlockSurface(surface);
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

namespace {

// Versions are never reused, so a picture made where another one was does not pass for it.
uint64_t NextPixelVersion() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Texture::Texture(std::string name, SDL_Texture* handle, int width, int height, std::weak_ptr<const void> owner)
    : name_(std::move(name)), owner_(std::move(owner)), width_(width), height_(height) {
    Replace(handle);
}

Texture::~Texture() {
    DropComposed();
    if (handle_ && !owner_.expired()) SDL_DestroyTexture(handle_);
}

void Texture::DropComposed() {
    if (!owner_.expired())
        for (auto& c : composed_) SDL_DestroyTexture(c.Image);
    composed_.clear();
}

void Texture::PixelsChanged() {
    DropComposed();
    opaque_ = false;
    visible_ = {0, 0, pixelWidth_, pixelHeight_};
    version_ = NextPixelVersion();
    changes_.clear();
}

void Texture::PixelsChanged(const PixelRect& area) {
    constexpr std::size_t KEPT = 8;  // a frame or two of typing
    DropComposed();
    opaque_ = false;
    visible_ = {0, 0, pixelWidth_, pixelHeight_};
    if (changes_.empty()) trackedFrom_ = version_;
    if (changes_.size() == KEPT) {
        trackedFrom_ = changes_.front().Version;
        changes_.erase(changes_.begin());
    }
    version_ = NextPixelVersion();
    changes_.push_back({version_, area});
}

std::optional<PixelRect> Texture::ChangedSince(uint64_t version) const {
    if (version == version_) return PixelRect{};
    if (changes_.empty() || version < trackedFrom_) return std::nullopt;
    PixelRect area;
    for (const Change& c : changes_)
        if (c.Version > version) area = area.Union(c.Area);
    return area;
}

void Texture::Replace(SDL_Texture* handle, bool opaque) {
    PixelsChanged();
    opaque_ = opaque && handle;
    if (handle_ && handle_ != handle && !owner_.expired()) SDL_DestroyTexture(handle_);
    handle_ = handle;
    pixelWidth_ = pixelHeight_ = 0;
    if (handle_) {
        SDL_QueryTexture(handle_, nullptr, nullptr, &pixelWidth_, &pixelHeight_);
        SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    }
    visible_ = {0, 0, pixelWidth_, pixelHeight_};
    if (width_ <= 0) width_ = pixelWidth_;
    if (height_ <= 0) height_ = pixelHeight_;
}

Renderer::Renderer(const RendererOptions& options) : headless_(options.Headless) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    aspect_ = std::isfinite(options.AspectRatio) && options.AspectRatio > 0 ? options.AspectRatio : 0;
    if (headless_) {
        // The software renderer needs no video driver at all.
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, options.Width, options.Height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!target_) throw std::runtime_error(std::string("Cannot create the offscreen surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(target_.get());
        if (!renderer_) throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
        // With no display SDL falls back to drivers that draw nowhere: a window
        // nobody sees. Taken only when asked for by name in SDL_VIDEODRIVER.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display to open a window on (SDL took its " + driver + " video driver)");
        }
        PreferSoftwareRendererWithoutDirectRendering();
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.Title.c_str(), options.X.value_or(SDL_WINDOWPOS_CENTERED),
                                   options.Y.value_or(SDL_WINDOWPOS_CENTERED), options.Width, options.Height, flags);
        if (!window_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
        }
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
        // OpenGL drawn by the CPU (a machine or virtual display without a
        // graphics card) costs far more per frame than SDL's own software
        // renderer; take that one then, unless a renderer was asked for.
        if (renderer_ && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && UsesSoftwareOpenGl(renderer_)) {
            // A window holds one renderer at a time. The finished frame goes to
            // the window by shared memory, not through that same OpenGL.
            SDL_DestroyRenderer(renderer_);
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, rflags);
        }
        if (!renderer_) {
            log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
        }
        vsync_ = options.VSync;
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) == 0) {
            log::Info("Renderer: {}", info.name);
            // Without a synchronised present the main loop keeps the pace itself.
            vsync_ = options.VSync && PresentWaitsForTheDisplay(renderer_);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                    (info.flags & SDL_RENDERER_TARGETTEXTURE);
    composeSlices_ =
        options.NineSlices == NineSliceDrawing::Composed || (options.NineSlices == NineSliceDrawing::Auto && software);
    // In software the shown pixels stay where they were drawn, so a frame can
    // draw over only what changed. A graphics card's buffers do not keep theirs.
    partial_ = options.RedrawOnlyChanges && (info.flags & SDL_RENDERER_SOFTWARE);
    direct_ = partial_ && CanDrawDirectly();
    if (partial_ && window_) SDL_AddEventWatch(WatchWindow, this);
}

int Renderer::WatchWindow(void* self, SDL_Event* e) {
    auto* r = static_cast<Renderer*>(self);
    if (e->type == SDL_WINDOWEVENT && r->window_ && e->window.windowID == SDL_GetWindowID(r->window_)) {
        switch (e->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            r->RedrawAll();
            break;
        default:
            break;
        }
    }
    return 1;
}

Renderer::~Renderer() {
    if (partial_ && window_) SDL_DelEventWatch(WatchWindow, this);
    alive_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

PixelRect Renderer::Viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (aspect_ <= 0 || w <= 0 || h <= 0) return {0, 0, w, h};
    // The largest picture of that shape the area holds, centred: bars at the
    // sides of a wide window, above and below a tall one.
    int pw = w, ph = static_cast<int>(std::lround(w / aspect_));
    if (ph > h) {
        ph = h;
        pw = std::min(w, static_cast<int>(std::lround(h * aspect_)));
    }
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

bool Renderer::Letterboxed(const PixelRect& viewport) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return viewport.W != w || viewport.H != h;
}

int Renderer::Width() const { return Viewport().W; }

int Renderer::Height() const { return Viewport().H; }

float Renderer::PixelScale() const {
    if (!window_) return 1.0f;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return ww > 0 && ow > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
}

Vec2 Renderer::WindowToPixels(Vec2 window) const {
    const PixelRect v = Viewport();
    return window * PixelScale() - Vec2{static_cast<float>(v.X), static_cast<float>(v.Y)};
}

Vec2 Renderer::PixelsToWindow(Vec2 pixels) const {
    const PixelRect v = Viewport();
    const float scale = PixelScale();
    return (pixels + Vec2{static_cast<float>(v.X), static_cast<float>(v.Y)}) * (scale > 0 ? 1.0f / scale : 1.0f);
}

void Renderer::ApplyViewport() {
    // Set every frame: SDL puts the viewport back to the whole window when it is resized.
    const PixelRect v = Viewport();
    if (!Letterboxed(v)) {
        SDL_RenderSetViewport(renderer_, nullptr);
        return;
    }
    SDL_Rect r{v.X, v.Y, v.W, v.H};
    SDL_RenderSetViewport(renderer_, &r);
}

void Renderer::SetVSync(bool on) {
    if (headless_) return;
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0)
        vsync_ = on && PresentWaitsForTheDisplay(renderer_);
    else
        log::Warning("Cannot change vertical sync: {}", SDL_GetError());
}

void Renderer::BeginFrame(Color clear) {
    clips_.clear();
    ApplyViewport();
    SetSdlClip(nullptr);
    if (partial_) {
        // Nothing is drawn until the frame ends and is compared with the last.
        inFrame_ = true;
        drawnInPlace_ = false;
        clear_ = clear;
        frame_.clear();
        frameViewport_ = Viewport();
        frameWidth_ = frameViewport_.W;
        frameHeight_ = frameViewport_.H;
        return;
    }
    const PixelRect v = Viewport();
    if (Letterboxed(v)) {
        // A clear covers the whole window, bars and all; the picture's own background goes on top.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, ColorByte(clear.R), ColorByte(clear.G), ColorByte(clear.B),
                               ColorByte(clear.A));
        SDL_Rect whole{0, 0, v.W, v.H};
        SDL_RenderFillRect(renderer_, &whole);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, ColorByte(clear.R), ColorByte(clear.G), ColorByte(clear.B), ColorByte(clear.A));
    SDL_RenderClear(renderer_);
}

void Renderer::EndFrame() {
    if (inFrame_) {
        const PixelRect whole = Surface();
        if (drawnInPlace_) {
            redrawn_ = {whole};
        } else {
            bool all = redrawAll_ || frameWidth_ != shownWidth_ || frameHeight_ != shownHeight_ ||
                       !(frameViewport_ == shownViewport_) || !(clear_ == shownClear_);
            redrawn_ = all ? std::vector<PixelRect>{whole} : ChangedRegions(shown_, frame_);
            for (auto& r : redrawn_) r = r.Intersect(whole);
            std::erase_if(redrawn_, [](const PixelRect& r) { return r.Empty(); });
            // Changes over most of the surface: one whole drawing costs less than several overlapping ones.
            long long area = 0;
            for (auto& r : redrawn_) area += r.Area();
            if (area * 5 > whole.Area() * 3) redrawn_ = {whole};
            Redraw(redrawn_);
        }
        // The finished frame is kept to compare with, without keeping its pictures alive.
        for (auto& c : frame_) c.Keep.reset();
        std::swap(shown_, frame_);
        frame_.clear();
        shownWidth_ = frameWidth_;
        shownHeight_ = frameHeight_;
        shownViewport_ = frameViewport_;
        shownClear_ = clear_;
        redrawAll_ = false;
        inFrame_ = false;
    }
    WritePendingCaptures();
    Present();
    ++frameCount_;
    if (frameCount_ % 60 == 0) DropUnusedDerived();
}

void Renderer::Present() {
    if (!partial_ || (window_ && redrawn_.size() == 1 && redrawn_[0] == Surface())) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);
    if (!window_ || redrawn_.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(redrawn_.size());
    // The regions are the picture's; the window counts from its own corner.
    const PixelRect v = Viewport();
    for (auto& r : redrawn_) rects.push_back({r.X + v.X, r.Y + v.Y, r.W, r.H});
    // Only the changed parts travel to the window.
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
        RedrawAll();
        SDL_RenderPresent(renderer_);
    }
}

DrawCommand Renderer::NewCommand(DrawCommand::Kind kind, const Texture* picture, const Rect& dst) const {
    DrawCommand c;
    c.What = kind;
    if (picture) {
        c.Keep = picture->weak_from_this().lock();
        c.Picture = picture;
        c.PictureVersion = picture->Version();
    }
    c.Dst = dst;
    c.Clip = Surface();
    if (!clips_.empty()) {
        SDL_Rect r = Snap(clips_.back());
        c.Clip = c.Clip.Intersect({r.x, r.y, r.w, r.h});
    }
    c.Bounds = PixelBounds(dst).Intersect(c.Clip);
    return c;
}

void Renderer::Record(DrawCommand command) {
    if (command.Bounds.Empty()) return;  // clipped away or off the surface
    if (drawnInPlace_) Execute(command, command.Clip);
    frame_.push_back(std::move(command));
}

void Renderer::Execute(const DrawCommand& c, const PixelRect& region) {
    // A picture is copied only where it can change something: transparent margins cost nothing.
    PixelRect clip = (c.What == DrawCommand::Kind::Picture ? c.Bounds : c.Clip).Intersect(region);
    if (clip.Empty()) return;
    if (direct_ && DrawDirectly(c, clip)) return;
    SetSdlClip(&clip);
    sdlDrew_ = true;
    switch (c.What) {
    case DrawCommand::Kind::Picture:
        DrawTextureNow(*c.Picture, c.Dst, c.Tint, c.HasSrc ? &c.Src : nullptr, c.FlipX, c.FlipY);
        break;
    case DrawCommand::Kind::NineSlice:
        DrawNineSliceNow(*c.Picture, c.Dst, c.Slice, c.BorderScale, c.Tint, c.FillCenter);
        break;
    case DrawCommand::Kind::Fill:
        FillRectNow(c.Dst, c.Tint);
        break;
    }
}

void Renderer::Redraw(const std::vector<PixelRect>& regions) {
    screenPixels_ = nullptr;
    if (direct_) FindScreenPixels();
    for (const PixelRect& region : regions) {
        if (region == Surface() && Letterboxed(Viewport())) {
            // Drawn whole: the bars too, which nothing else draws.
            SetSdlClip(nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            sdlDrew_ = true;
        }
        // What an opaque picture covers whole is hidden under it: the region starts with the last such picture.
        std::size_t first = frame_.size();
        while (first > 0 && !Hides(frame_[first - 1], region)) --first;
        // Otherwise the background first, replacing what was there, then every command that reaches the region.
        if (first > 0) {
            --first;
        } else if (direct_ && screenPixels_) {
            FillDirectly(region, clear_, false);
        } else {
            SetSdlClip(&region);
            SDL_Rect r{region.X, region.Y, region.W, region.H};
            sdlDrew_ = true;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, ColorByte(clear_.R), ColorByte(clear_.G), ColorByte(clear_.B),
                                   ColorByte(clear_.A));
            SDL_RenderFillRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        for (std::size_t i = first; i < frame_.size(); ++i)
            if (!frame_[i].Bounds.Intersect(region).Empty()) Execute(frame_[i], region);
    }
    SetSdlClip(nullptr);
}

PixelRect VisibleWhereDrawn(const Texture& texture, const PixelRect& src, const PixelRect& dst, bool flipX,
                            bool flipY) {
    const PixelRect seen = texture.VisibleArea().Intersect(src);
    if (seen.Empty() || src.Empty() || dst.Empty()) return {};
    // Scaling filters each pixel from its neighbours: two pixels more on every
    // side, in the picture and on the surface, hold all it can reach.
    constexpr int REACH = 2;
    auto span = [&](int from, int to, int srcSize, int dstAt, int dstSize, bool flip) {
        int a = from, b = to;
        if (flip) {
            a = srcSize - to;
            b = srcSize - from;
        }
        const double k = double(dstSize) / srcSize;
        return std::pair{dstAt + int(std::floor((a - REACH) * k)) - REACH,
                         dstAt + int(std::ceil((b + REACH) * k)) + REACH};
    };
    auto [left, right] = span(seen.X - src.X, seen.Right() - src.X, src.W, dst.X, dst.W, flipX);
    auto [top, bottom] = span(seen.Y - src.Y, seen.Bottom() - src.Y, src.H, dst.Y, dst.H, flipY);
    return PixelRect{left, top, right - left, bottom - top};
}

bool Renderer::Hides(const DrawCommand& c, const PixelRect& region) {
    if (c.What != DrawCommand::Kind::Picture || !c.Picture || !Replaces(*c.Picture, c.Tint)) return false;
    if (!c.Clip.Contains(region) || !c.Placed.Contains(region)) return false;
    // It lands exactly on its whole pixels only when its copy at that size can be made.
    SDL_Rect d{c.Placed.X, c.Placed.Y, c.Placed.W, c.Placed.H};
    SDL_Rect s = c.HasSrc ? Snap(c.Src) : SDL_Rect{0, 0, c.Picture->PixelWidth(), c.Picture->PixelHeight()};
    const SDL_Rect* part = nullptr;
    return s.w > 0 && s.h > 0 && ImageAtSize(*c.Picture, s, d, c.FlipX, c.FlipY, &part);
}

SDL_Texture* Renderer::ImageAtSize(const Texture& texture, const SDL_Rect& s, const SDL_Rect& d, bool flipX, bool flipY,
                                   const SDL_Rect** part) {
    if (!flipX && !flipY && d.w == s.w && d.h == s.h) {
        *part = &s;
        return texture.Handle();
    }
    *part = nullptr;
    return ScaledCopy(texture, s, d.w, d.h, flipX, flipY);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& dst, Color tint, const Rect* src, bool flipX,
                           bool flipY) {
    if (!texture.Handle() || dst.Empty() || tint.A <= 0.0f) return;
    if (!Recording()) {
        DrawTextureNow(texture, dst, tint, src, flipX, flipY);
        return;
    }
    DrawCommand c = NewCommand(DrawCommand::Kind::Picture, &texture, dst);
    if (partial_) {  // drawn at whole pixels: see DrawTextureNow
        SDL_Rect placed = Snap(dst);
        c.Placed = {placed.x, placed.y, placed.w, placed.h};
        SDL_Rect s = src ? Snap(*src) : SDL_Rect{0, 0, texture.PixelWidth(), texture.PixelHeight()};
        c.Bounds = c.Bounds.Intersect(VisibleWhereDrawn(texture, {s.x, s.y, s.w, s.h}, c.Placed, flipX, flipY));
    }
    c.Tint = tint;
    c.HasSrc = src != nullptr;
    if (src) c.Src = *src;
    c.FlipX = flipX;
    c.FlipY = flipY;
    Record(std::move(c));
}

void Renderer::DrawTextureNow(const Texture& texture, const Rect& dst, Color tint, const Rect* src, bool flipX,
                              bool flipY) {
    if (partial_) {
        // In software every picture is copied at its own size: a plain copy is
        // cheap, and its pixels do not depend on the clip it is drawn through
        // (a scaled copy's would shift by a fraction where a clip cuts it).
        SDL_Rect d = Snap(dst);
        SDL_Rect s = src ? Snap(*src) : SDL_Rect{0, 0, texture.PixelWidth(), texture.PixelHeight()};
        if (d.w <= 0 || d.h <= 0 || s.w <= 0 || s.h <= 0) return;
        const SDL_Rect* part = nullptr;
        if (SDL_Texture* image = ImageAtSize(texture, s, d, flipX, flipY, &part)) {
            Modulate(image, tint, Replaces(texture, tint) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer_, image, part, &d);
            return;
        }
    }
    Modulate(texture.Handle(), tint);
    SDL_FRect d = ToSdl(dst);
    SDL_Rect s{};
    if (src) s = Snap(*src);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyExF(renderer_, texture.Handle(), src ? &s : nullptr, &d, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyF(renderer_, texture.Handle(), src ? &s : nullptr, &d);
}

namespace {

// Copies the nine pieces, shifted by (-originX, -originY).
void CopyPieces(SDL_Renderer* r, SDL_Texture* t, const int* dstX, const int* dstY, const int* srcX, const int* srcY,
                int originX, int originY, bool fillCenter) {
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            SDL_Rect s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            SDL_Rect d{dstX[col] - originX, dstY[row] - originY, dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopy(r, t, &s, &d);
        }
    }
}

// More sizes of one picture than this at once (a bubble growing with its
// text) reuse the least recently drawn; so do copies beyond a few times the
// picture's own pixels.
constexpr size_t MAX_COMPOSED_PER_PICTURE = 16;
constexpr long long MAX_DERIVED_PIXELS_FACTOR = 4;
// Copies not drawn for this many frames are let go: a character who left the
// stage keeps only its own picture.
constexpr int DERIVED_KEPT_FRAMES = 180;

}  // namespace

void Renderer::DrawNineSlice(const Texture& texture, const Rect& dst, const Borders& borders, float borderScale,
                             Color tint, bool fillCenter) {
    if (!texture.Handle() || dst.Empty() || tint.A <= 0.0f) return;
    if (!borders.Any()) {
        DrawTexture(texture, dst, tint);
        return;
    }
    if (!Recording()) {
        DrawNineSliceNow(texture, dst, borders, borderScale, tint, fillCenter);
        return;
    }
    DrawCommand c = NewCommand(DrawCommand::Kind::NineSlice, &texture, dst);
    c.Tint = tint;
    c.Slice = borders;
    c.BorderScale = borderScale;
    c.FillCenter = fillCenter;
    Record(std::move(c));
}

std::optional<Renderer::SliceEdges> Renderer::EdgesOf(const Texture& texture, const Rect& dst, const Borders& borders,
                                                      float borderScale) const {
    // Source edges in device-image pixels (an SVG may be rasterised larger than authored).
    float sx = static_cast<float>(texture.PixelWidth()) / static_cast<float>(texture.Width());
    float sy = static_cast<float>(texture.PixelHeight()) / static_cast<float>(texture.Height());
    auto round = [](float v) { return static_cast<int>(std::lround(v)); };
    SliceEdges e{};
    e.SrcX[0] = e.SrcY[0] = 0;
    e.SrcX[1] = round(borders.Left * sx);
    e.SrcX[2] = round(texture.PixelWidth() - borders.Right * sx);
    e.SrcX[3] = texture.PixelWidth();
    e.SrcY[1] = round(borders.Top * sy);
    e.SrcY[2] = round(texture.PixelHeight() - borders.Bottom * sy);
    e.SrcY[3] = texture.PixelHeight();
    // Destination borders shrink in proportion when the rectangle is smaller than both together.
    float l = borders.Left * borderScale, r = borders.Right * borderScale;
    float t = borders.Top * borderScale, b = borders.Bottom * borderScale;
    if (l + r > dst.W && l + r > 0) {
        float k = dst.W / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > dst.H && t + b > 0) {
        float k = dst.H / (t + b);
        t *= k;
        b *= k;
    }
    e.DstX[0] = round(dst.X);
    e.DstX[1] = round(dst.X + l);
    e.DstX[2] = round(dst.Right() - r);
    e.DstX[3] = round(dst.Right());
    e.DstY[0] = round(dst.Y);
    e.DstY[1] = round(dst.Y + t);
    e.DstY[2] = round(dst.Bottom() - b);
    e.DstY[3] = round(dst.Bottom());
    if (e.DstX[3] <= e.DstX[0] || e.DstY[3] <= e.DstY[0]) return std::nullopt;
    return e;
}

void Renderer::DrawNineSliceNow(const Texture& texture, const Rect& dst, const Borders& borders, float borderScale,
                                Color tint, bool fillCenter) {
    const std::optional<SliceEdges> edges = EdgesOf(texture, dst, borders, borderScale);
    if (!edges) return;
    const SliceEdges& e = *edges;

    if (!composeSlices_) {
        DrawSliceGeometry(texture, e, tint, fillCenter);
        return;
    }
    if (SDL_Texture* composed = ComposedSlices(texture, e, fillCenter)) {
        Modulate(composed, tint);
        SDL_Rect d{e.DstX[0], e.DstY[0], e.DstX[3] - e.DstX[0], e.DstY[3] - e.DstY[0]};
        SDL_RenderCopy(renderer_, composed, nullptr, &d);
        return;
    }
    Modulate(texture.Handle(), tint);
    CopyPieces(renderer_, texture.Handle(), e.DstX, e.DstY, e.SrcX, e.SrcY, 0, 0, fillCenter);
}

void Renderer::DrawSliceGeometry(const Texture& texture, const SliceEdges& e, Color tint, bool fillCenter) {
    // A 4x4 grid of vertices, two triangles per piece: one call for the whole picture.
    SDL_Color c{ColorByte(tint.R), ColorByte(tint.G), ColorByte(tint.B), ColorByte(tint.A)};
    float pw = static_cast<float>(texture.PixelWidth()), ph = static_cast<float>(texture.PixelHeight());
    SDL_Vertex v[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            v[row * 4 + col] = {{static_cast<float>(e.DstX[col]), static_cast<float>(e.DstY[row])},
                                c,
                                {static_cast<float>(e.SrcX[col]) / pw, static_cast<float>(e.SrcY[row]) / ph}};
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            if (e.DstX[col + 1] <= e.DstX[col] || e.DstY[row + 1] <= e.DstY[row]) continue;
            int tl = row * 4 + col, tr = tl + 1, bl = tl + 4, br = tl + 5;
            for (int i : {tl, tr, br, tl, br, bl}) indices[n++] = i;
        }
    }
    if (n > 0) {
        SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture.Handle(), v, 16, indices, n);
    }
}

SDL_Texture* Renderer::ComposedSlices(const Texture& texture, const SliceEdges& e, bool fillCenter) {
    // The result depends only on the pieces' sizes, not on where it is drawn.
    std::array<int, 11> key{e.DstX[1] - e.DstX[0],
                            e.DstX[2] - e.DstX[0],
                            e.DstX[3] - e.DstX[0],
                            e.DstY[1] - e.DstY[0],
                            e.DstY[2] - e.DstY[0],
                            e.DstY[3] - e.DstY[0],
                            e.SrcX[1],
                            e.SrcX[2],
                            e.SrcY[1],
                            e.SrcY[2],
                            fillCenter ? 1 : 0};
    return Derived(texture, key, key[2], key[5], [&](SDL_Texture* src) {
        CopyPieces(renderer_, src, e.DstX, e.DstY, e.SrcX, e.SrcY, e.DstX[0], e.DstY[0], fillCenter);
    });
}

SDL_Texture* Renderer::ScaledCopy(const Texture& texture, const SDL_Rect& s, int width, int height, bool flipX,
                                  bool flipY) {
    // -1 first: a nine-slice's key starts with a width, never negative.
    std::array<int, 11> key{-1, width, height, flipX ? 1 : 0, flipY ? 1 : 0, s.x, s.y, s.w, s.h, 0, 0};
    return Derived(texture, key, width, height, [&](SDL_Texture* src) {
        SDL_Rect d{0, 0, width, height};
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (flip)
            SDL_RenderCopyEx(renderer_, src, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else
            SDL_RenderCopy(renderer_, src, &s, &d);
    });
}

template <class Draw>
SDL_Texture* Renderer::Derived(const Texture& texture, const std::array<int, 11>& key, int w, int h, Draw draw) {
    auto& cache = texture.composed_;
    for (auto& c : cache)
        if (c.Key == key) {
            c.LastUsed = frameCount_;
            return c.Image;
        }
    SDL_Texture* image = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!image) return nullptr;
    SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image, SDL_ScaleModeNearest);  // always drawn at its own size

    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    Uint8 dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetRenderDrawColor(renderer_, &dr, &dg, &db, &da);
    bool ok = SDL_SetRenderTarget(renderer_, image) == 0;
    if (ok) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // The picture's pixels replace what is under them, so the result holds
        // them as they are; blending and tint happen once, when it is drawn.
        SDL_Texture* src = texture.Handle();
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(src, 255, 255, 255);
        SDL_SetTextureAlphaMod(src, 255);
        draw(src);
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_BLEND);
        SDL_Texture* kept = KeepDerived(image, w, h);  // read while it is still the target
        SDL_SetRenderTarget(renderer_, previous);
        if (kept != image) {
            SDL_DestroyTexture(image);
            image = kept;
        }
    }
    SDL_SetRenderDrawColor(renderer_, dr, dg, db, da);
    SetSdlClip(clipped_ ? &sdlClip_ : nullptr);
    if (!ok) {
        SDL_DestroyTexture(image);
        return nullptr;
    }

    // Room for it: at most so many copies, holding at most a few times the picture's own pixels.
    const long long pixels = static_cast<long long>(w) * h;
    const long long budget =
        std::max<long long>(MAX_DERIVED_PIXELS_FACTOR * texture.PixelWidth() * texture.PixelHeight(), 1 << 20);
    long long held = 0;
    for (auto& c : cache) held += c.Pixels;
    while (!cache.empty() && (cache.size() >= MAX_COMPOSED_PER_PICTURE || held + pixels > budget)) {
        auto oldest = std::min_element(cache.begin(), cache.end(),
                                       [](const auto& a, const auto& b) { return a.LastUsed < b.LastUsed; });
        held -= oldest->Pixels;
        SDL_DestroyTexture(oldest->Image);
        cache.erase(oldest);
    }
    if (cache.empty())
        if (auto owner = texture.weak_from_this(); !owner.expired()) derivedOwners_.push_back(std::move(owner));
    cache.push_back({key, image, frameCount_, pixels});
    return image;
}

void Renderer::DropUnusedDerived() {
    const int oldest = frameCount_ - DERIVED_KEPT_FRAMES;
    // Pictures on screen keep theirs: an unchanged region draws nothing, so
    // their copies may not have been used for a long time, but will be.
    std::vector<const Texture*> onScreen;
    for (const DrawCommand& c : shown_)
        if (c.Picture) onScreen.push_back(c.Picture);
    std::sort(onScreen.begin(), onScreen.end());
    std::erase_if(derivedOwners_, [&](const std::weak_ptr<const Texture>& weak) {
        auto texture = weak.lock();
        if (!texture) return true;
        if (std::binary_search(onScreen.begin(), onScreen.end(), texture.get())) return false;
        auto& cache = texture->composed_;
        std::erase_if(cache, [&](const Texture::ComposedSlice& c) {
            if (c.LastUsed >= oldest) return false;
            SDL_DestroyTexture(c.Image);
            return true;
        });
        return cache.empty();
    });
}

void Renderer::FillRect(const Rect& rect, Color color) {
    if (rect.Empty() || color.A <= 0.0f) return;
    if (!Recording()) {
        FillRectNow(rect, color);
        return;
    }
    DrawCommand c = NewCommand(DrawCommand::Kind::Fill, nullptr, rect);
    c.Tint = color;
    Record(std::move(c));
}

void Renderer::FillRectNow(const Rect& rect, Color color) {
    SDL_SetRenderDrawColor(renderer_, ColorByte(color.R), ColorByte(color.G), ColorByte(color.B), ColorByte(color.A));
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::PushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    if (!Recording()) ApplyClip();  // a collected command carries its own clip
}

void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (!Recording()) ApplyClip();
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SetSdlClip(nullptr);
        return;
    }
    SDL_Rect r = Snap(clips_.back());
    PixelRect p{r.x, r.y, r.w, r.h};
    SetSdlClip(&p);
}

void Renderer::SetSdlClip(const PixelRect* clip) {
    clipped_ = clip != nullptr;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    sdlClip_ = *clip;
    SDL_Rect r{clip->X, clip->Y, clip->W, clip->H};
    // SDL treats an empty clip as "no clip"; a one-pixel clip off screen hides everything instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::RequestCapture(std::filesystem::path file, CaptureDone done) {
    captures_.push_back([file = std::move(file), done = std::move(done)](SDL_Surface* pixels) {
        bool ok = pixels && SaveJpeg(pixels, file);
        if (done) done(ok);
    });
}

void Renderer::RequestFrame(FrameReader read) { captures_.push_back(std::move(read)); }

void Renderer::WritePendingCaptures() {
    if (captures_.empty()) return;
    auto pending = std::move(captures_);
    captures_.clear();
    SurfacePtr pixels = ReadPixels();
    for (auto& read : pending) read(pixels.get());
}

SurfacePtr Renderer::ReadPixels() const {
    if (inFrame_ && !drawnInPlace_) {
        // Asked for mid-frame: draw what was collected so far, whole, and the
        // rest of the frame as it comes.
        auto* self = const_cast<Renderer*>(this);
        self->Redraw({Surface()});
        self->drawnInPlace_ = true;
    }
    int w = Width(), h = Height();
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    // Clip rectangles also limit reads on some backends.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        log::Error("Cannot read the frame: {}", SDL_GetError());
        return nullptr;
    }
    const_cast<Renderer*>(this)->SetSdlClip(clipped_ ? &sdlClip_ : nullptr);
    return s;
}

TextureRef Renderer::CreateTexture(SDL_Surface* surface, std::string name, int width, int height) const {
    if (!surface) return nullptr;
    SDL_Texture* t = CreateDeviceImage(surface);
    if (!t) {
        log::Error("Cannot create a texture for {}: {}", name, SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(name), t, width, height, alive_);
    texture->opaque_ = EveryPixelOpaque(surface);
    if (surface->w == texture->pixelWidth_ && surface->h == texture->pixelHeight_)
        texture->visible_ = VisibleBounds(surface);
    return texture;
}

bool SaveJpeg(SDL_Surface* surface, const std::filesystem::path& file, int quality) {
    return WriteImageAtomically(file, [&](const char* tmp) { return IMG_SaveJPG(surface, tmp, quality); });
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    return WriteImageAtomically(file, [&](const char* tmp) { return IMG_SavePNG(surface, tmp); });
}

}  // namespace engine
