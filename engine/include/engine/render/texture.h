#pragma once
// A picture on the graphics device. Shared by reference: a cache hands the same
// Texture to every user of a path, and may swap the device image underneath
// (an SVG re-rasterised for a new display scale) without the users noticing.
#include "engine/render/draw_list.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // owner: alive while the renderer that made the image is; once it is gone the
    // image went with it and must not be destroyed again.
    Texture(std::string name, SDL_Texture* handle, int width, int height, std::weak_ptr<const void> owner);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Name it was loaded under: an asset path, a file or a generated name.
    const std::string& Name() const { return name_; }
    // Size as authored (an SVG's own size), the unit of layout and nine-slice borders.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Size of the device image, larger than Width/Height for an SVG drawn at a high scale.
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    SDL_Texture* Handle() const { return handle_; }
    // Every pixel fully opaque: drawn untinted, it replaces what is under it, so
    // it is copied without blending and hides what was drawn there before.
    bool Opaque() const { return opaque_; }
    // Where its pixels are not wholly transparent, in device pixels of the image
    // (the whole image when that is not known): only there can drawing it change anything.
    const PixelRect& VisibleArea() const { return visible_; }

    // Takes ownership of a new device image of the same picture; `opaque` as
    // EveryPixelOpaque says of the image it was made from.
    void Replace(SDL_Texture* handle, bool opaque = false);
    // To be called after new pixels were written into the device image: anywhere,
    // or only within `area` (device pixels of the image). It no longer counts as opaque.
    void PixelsChanged();
    void PixelsChanged(const PixelRect& area);
    // Where the pixels changed since the image had `version`; nothing when it still
    // has it, and no answer when that is not known (a whole change, or long ago).
    std::optional<PixelRect> ChangedSince(uint64_t version) const;
    // Differs whenever the pixels may differ: a new image, new pixels, or
    // another picture made at the same address. Frames compare pictures by it.
    uint64_t Version() const { return version_; }

private:
    friend class Renderer;
    // A nine-slice of this picture drawn once at one size, or the picture
    // scaled or mirrored once to the size it is drawn at, and kept (software
    // drawing, where one plain copy is far cheaper than nine or a scaled one,
    // and gives the same pixels however it is clipped). It belongs to this
    // device image and goes when the image or its pixels change.
    struct ComposedSlice {
        std::array<int, 11> Key{};  // what was drawn: piece edges, or the size, mirroring and source part
        SDL_Texture* Image = nullptr;
        int LastUsed = 0;  // frame number, to pick the one to reuse when there are many
        long long Pixels = 0;
    };
    void DropComposed();

    std::string name_;
    std::weak_ptr<const void> owner_;
    SDL_Texture* handle_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    uint64_t version_ = 0;
    bool opaque_ = false;
    PixelRect visible_;
    // The latest changes that had an area, oldest first; every change after
    // trackedFrom_ is among them.
    struct Change {
        uint64_t Version;
        PixelRect Area;
    };
    std::vector<Change> changes_;
    uint64_t trackedFrom_ = 0;
    mutable std::vector<ComposedSlice> composed_;
};

using TextureRef = std::shared_ptr<Texture>;

// Owning handle for a CPU-side image.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Whether no pixel of the image lets anything show through (no alpha channel
// and no colour key, or every alpha at its full value).
bool EveryPixelOpaque(SDL_Surface* surface);
// The smallest rectangle holding every pixel that is not wholly transparent;
// the whole image when it has no alpha channel or cannot be read.
PixelRect VisibleBounds(SDL_Surface* surface);

}  // namespace engine
