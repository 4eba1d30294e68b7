// Drawing a frame's pictures and fills straight into the surface SDL's
// software renderer draws into. SDL's own blitters take the general road for
// tinted or see-through pictures, testing every pixel's case one by one; the
// same arithmetic in plain loops (pixel_blend.cpp) costs a fraction of that.
// Pictures are kept in SDL's streaming textures, whose pixels the software
// renderer holds in memory it lets us lock and read.
#include "engine/render/pixel_blend.h"
#include "engine/render/renderer.h"
#include "whole_pixels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

bool ReadableFormat(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888; }

pixels::Look LookOf(Color c, bool blend) {
    return {ColorByte(c.R), ColorByte(c.G), ColorByte(c.B), ColorByte(c.A), blend};
}

// SDL cuts a float rectangle to whole numbers one by one (not its edges), and
// fills at least one pixel each way.
int Whole(float v) { return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f)); }

}  // namespace

SDL_Texture* Renderer::CreateDeviceImage(SDL_Surface* surface) const {
    if (!surface) return nullptr;
    const Uint32 format = surface->format->format;
    if (direct_ && ReadableFormat(format) && !SDL_HasColorKey(surface)) {
        // The same format SDL would choose for it, so SDL draws it the same too.
        if (SDL_Texture* t =
                SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h)) {
            const bool lock = SDL_MUSTLOCK(surface);
            bool ok = !lock || SDL_LockSurface(surface) == 0;
            ok = ok && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) == 0;
            if (lock) SDL_UnlockSurface(surface);
            if (ok) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                return t;
            }
            SDL_DestroyTexture(t);
        }
    }
    return SDL_CreateTextureFromSurface(renderer_, surface);
}

SDL_Texture* Renderer::KeepDerived(SDL_Texture* drawn, int width, int height) const {
    if (!direct_) return drawn;
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) return drawn;
    SDL_Texture* kept =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!kept) return drawn;
    if (SDL_UpdateTexture(kept, nullptr, pixels.data(), width * 4) != 0) {
        SDL_DestroyTexture(kept);
        return drawn;
    }
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(kept, SDL_ScaleModeNearest);
    return kept;
}

bool Renderer::CanDrawDirectly() const {
    // A locked streaming texture must show the pixels last written to it, as
    // the software renderer's do; any other renderer keeps SDL's drawing.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 2, 1);
    if (!t) return false;
    const Uint32 probe[2] = {0x12345678u, 0x9abcdef0u};
    bool readable = false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_UpdateTexture(t, nullptr, probe, sizeof probe) == 0 && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        readable = std::memcmp(pixels, probe, sizeof probe) == 0;
        SDL_UnlockTexture(t);
    }
    SDL_DestroyTexture(t);
    auto* self = const_cast<Renderer*>(this);
    const bool found = readable && self->FindScreenPixels();
    self->screenPixels_ = nullptr;
    return found;
}

bool Renderer::FindScreenPixels() {
    // The software renderer draws into the window's own surface (or ours, headless).
    SDL_Surface* s = window_ ? SDL_GetWindowSurface(window_) : target_.get();
    int w = 0, h = 0;
    if (!s || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || s->w != w || s->h != h || SDL_MUSTLOCK(s) ||
        (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888))
        return false;
    screenPixels_ = static_cast<uint8_t*>(s->pixels);
    screenPitch_ = s->pitch;
    return true;
}

void Renderer::FinishSdlDrawing() {
    if (!sdlDrew_) return;
    SDL_RenderFlush(renderer_);
    sdlDrew_ = false;
}

bool Renderer::DrawDirectly(const DrawCommand& c, const PixelRect& clip) {
    if (!screenPixels_ || (c.What != DrawCommand::Kind::Fill && !c.Picture)) return false;
    switch (c.What) {
    case DrawCommand::Kind::Picture: {
        const Texture& texture = *c.Picture;
        SDL_Rect d = Snap(c.Dst);
        SDL_Rect s = c.HasSrc ? Snap(c.Src) : SDL_Rect{0, 0, texture.PixelWidth(), texture.PixelHeight()};
        if (!texture.Handle()) return false;
        if (d.w <= 0 || d.h <= 0 || s.w <= 0 || s.h <= 0) return true;  // nothing to draw
        const SDL_Rect* part = nullptr;
        SDL_Texture* image = ImageAtSize(texture, s, d, c.FlipX, c.FlipY, &part);
        if (!image) return false;
        const SDL_Rect whole{0, 0, d.w, d.h};
        return CompositeImage(image, part ? *part : whole, d, clip, c.Tint, !Replaces(texture, c.Tint));
    }
    case DrawCommand::Kind::NineSlice: {
        if (!composeSlices_ || !c.Picture->Handle()) return false;
        const std::optional<SliceEdges> e = EdgesOf(*c.Picture, c.Dst, c.Slice, c.BorderScale);
        if (!e) return true;
        SDL_Texture* composed = ComposedSlices(*c.Picture, *e, c.FillCenter);
        if (!composed) return false;
        const SDL_Rect d{e->DstX[0], e->DstY[0], e->DstX[3] - e->DstX[0], e->DstY[3] - e->DstY[0]};
        return CompositeImage(composed, {0, 0, d.w, d.h}, d, clip, c.Tint, true);
    }
    case DrawCommand::Kind::Fill: {
        const PixelRect r{Whole(c.Dst.X), Whole(c.Dst.Y), std::max(Whole(c.Dst.W), 1), std::max(Whole(c.Dst.H), 1)};
        FillDirectly(r.Intersect(clip), c.Tint, true);
        return true;
    }
    }
    return false;
}

bool Renderer::CompositeImage(SDL_Texture* image, const SDL_Rect& part, const SDL_Rect& dst, const PixelRect& clip,
                              Color tint, bool blend) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(image, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        !ReadableFormat(format))
        return false;
    // At its own size and wholly inside the image; SDL scales anything else.
    if (part.w != dst.w || part.h != dst.h || part.x < 0 || part.y < 0 || part.x + part.w > w || part.y + part.h > h)
        return false;
    const PixelRect to = PixelRect{dst.x, dst.y, dst.w, dst.h}.Intersect(clip).Intersect(Surface());
    if (to.Empty()) return true;
    FinishSdlDrawing();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(image, nullptr, &pixels, &pitch) != 0) return false;
    const pixels::Source source{static_cast<const uint8_t*>(pixels), pitch,
                                format == SDL_PIXELFORMAT_ABGR8888 ? pixels::Order::Abgr : pixels::Order::Argb};
    pixels::Composite(source, part.x + to.X - dst.x, part.y + to.Y - dst.y, {screenPixels_, screenPitch_},
                      to.X + frameViewport_.X, to.Y + frameViewport_.Y, to.W, to.H, LookOf(tint, blend));
    SDL_UnlockTexture(image);
    return true;
}

void Renderer::FillDirectly(const PixelRect& rect, Color color, bool blend) {
    const PixelRect r = rect.Intersect(Surface());
    if (r.Empty()) return;
    FinishSdlDrawing();
    pixels::Fill({screenPixels_, screenPitch_}, r.X + frameViewport_.X, r.Y + frameViewport_.Y, r.W, r.H,
                 LookOf(color, blend));
}

}  // namespace engine
