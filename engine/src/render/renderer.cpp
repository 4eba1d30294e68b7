#include "engine/render/renderer.h"

#include "engine/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

SDL_FRect ToSdl(const Rect& r) { return {r.X, r.Y, r.W, r.H}; }

// Pixel-aligned edges keep neighbouring nine-slice pieces from leaving seams.
SDL_Rect Snap(const Rect& r) {
    int l = static_cast<int>(std::lround(r.X)), t = static_cast<int>(std::lround(r.Y));
    int rr = static_cast<int>(std::lround(r.Right())), b = static_cast<int>(std::lround(r.Bottom()));
    return {l, t, rr - l, b - t};
}

void Modulate(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, ColorByte(c.R), ColorByte(c.G), ColorByte(c.B));
    SDL_SetTextureAlphaMod(t, ColorByte(c.A));
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    auto tmp = file;
    tmp += ".tmp";
    return tmp;
}

bool Publish(const std::filesystem::path& tmp, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        log::Error("Could not write {}: {}", file.string(), ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Texture::Texture(std::string name, SDL_Texture* handle, int width, int height, std::weak_ptr<const void> owner)
    : name_(std::move(name)), owner_(std::move(owner)), width_(width), height_(height) {
    Replace(handle);
}

Texture::~Texture() {
    if (handle_ && !owner_.expired()) SDL_DestroyTexture(handle_);
}

void Texture::Replace(SDL_Texture* handle) {
    if (handle_ && handle_ != handle && !owner_.expired()) SDL_DestroyTexture(handle_);
    handle_ = handle;
    pixelWidth_ = pixelHeight_ = 0;
    if (handle_) {
        SDL_QueryTexture(handle_, nullptr, nullptr, &pixelWidth_, &pixelHeight_);
        SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    }
    if (width_ <= 0) width_ = pixelWidth_;
    if (height_ <= 0) height_ = pixelHeight_;
}

Renderer::Renderer(const RendererOptions& options) : headless_(options.Headless) {
    if (headless_) {
        // The software renderer needs no video driver at all.
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, options.Width, options.Height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!target_) throw std::runtime_error(std::string("Cannot create the offscreen surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(target_.get());
        if (!renderer_) throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.Width, options.Height, flags);
        if (!window_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
        }
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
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
        if (SDL_GetRendererInfo(renderer_, &info) == 0) log::Info("Renderer: {}", info.name);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    alive_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int Renderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

float Renderer::PixelScale() const {
    if (!window_) return 1.0f;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww > 0 ? static_cast<float>(Width()) / static_cast<float>(ww) : 1.0f;
}

void Renderer::SetVSync(bool on) {
    if (headless_) return;
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) vsync_ = on;
    else log::Warning("Cannot change vertical sync: {}", SDL_GetError());
}

void Renderer::BeginFrame(Color clear) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ColorByte(clear.R), ColorByte(clear.G), ColorByte(clear.B), ColorByte(clear.A));
    SDL_RenderClear(renderer_);
}

void Renderer::EndFrame() {
    WritePendingCaptures();
    SDL_RenderPresent(renderer_);
    ++frameCount_;
}

void Renderer::DrawTexture(const Texture& texture, const Rect& dst, Color tint, const Rect* src, bool flipX,
                           bool flipY) {
    if (!texture.Handle() || dst.Empty() || tint.A <= 0.0f) return;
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

void Renderer::DrawNineSlice(const Texture& texture, const Rect& dst, const Borders& borders, float borderScale,
                             Color tint, bool fillCenter) {
    if (!texture.Handle() || dst.Empty() || tint.A <= 0.0f) return;
    if (!borders.Any()) {
        DrawTexture(texture, dst, tint);
        return;
    }
    Modulate(texture.Handle(), tint);
    // Source edges in device-image pixels (an SVG may be rasterised larger than authored).
    float sx = static_cast<float>(texture.PixelWidth()) / static_cast<float>(texture.Width());
    float sy = static_cast<float>(texture.PixelHeight()) / static_cast<float>(texture.Height());
    float srcX[4] = {0, borders.Left * sx, texture.PixelWidth() - borders.Right * sx,
                     static_cast<float>(texture.PixelWidth())};
    float srcY[4] = {0, borders.Top * sy, texture.PixelHeight() - borders.Bottom * sy,
                     static_cast<float>(texture.PixelHeight())};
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
    float dstX[4] = {dst.X, dst.X + l, dst.Right() - r, dst.Right()};
    float dstY[4] = {dst.Y, dst.Y + t, dst.Bottom() - b, dst.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            SDL_Rect s = Snap({srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]});
            SDL_Rect d = Snap({dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]});
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopy(renderer_, texture.Handle(), &s, &d);
        }
    }
}

void Renderer::FillRect(const Rect& rect, Color color) {
    if (rect.Empty() || color.A <= 0.0f) return;
    SDL_SetRenderDrawColor(renderer_, ColorByte(color.R), ColorByte(color.G), ColorByte(color.B), ColorByte(color.A));
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::PushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    ApplyClip();
}

void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = Snap(clips_.back());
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
    int w = Width(), h = Height();
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    // Clip rectangles also limit reads on some backends.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        log::Error("Cannot read the frame: {}", SDL_GetError());
        return nullptr;
    }
    const_cast<Renderer*>(this)->ApplyClip();
    return s;
}

TextureRef Renderer::CreateTexture(SDL_Surface* surface, std::string name, int width, int height) const {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) {
        log::Error("Cannot create a texture for {}: {}", name, SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(name), t, width, height, alive_);
}

bool SaveJpeg(SDL_Surface* surface, const std::filesystem::path& file, int quality) {
    auto tmp = TemporaryBeside(file);
    if (IMG_SaveJPG(surface, tmp.string().c_str(), quality) != 0) {
        log::Error("Could not write {}: {}", file.string(), IMG_GetError());
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return Publish(tmp, file);
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    auto tmp = TemporaryBeside(file);
    if (IMG_SavePNG(surface, tmp.string().c_str()) != 0) {
        log::Error("Could not write {}: {}", file.string(), IMG_GetError());
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return Publish(tmp, file);
}

}  // namespace engine
