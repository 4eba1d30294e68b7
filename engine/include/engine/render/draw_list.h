#pragma once
// A frame as a list of drawing commands, kept so the next frame can be compared
// with it: where two frames draw the same things in the same order the pixels
// are the same, so only the places where they differ need drawing again.
#include "engine/render/geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// A rectangle in whole device pixels.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    constexpr bool Empty() const { return W <= 0 || H <= 0; }
    constexpr int Right() const { return X + W; }
    constexpr int Bottom() const { return Y + H; }
    constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(W) * H; }
    constexpr bool operator==(const PixelRect&) const = default;
    // Whether every pixel of `o` lies within this one (an empty one lies anywhere).
    constexpr bool Contains(const PixelRect& o) const {
        return o.Empty() || (o.X >= X && o.Y >= Y && o.Right() <= Right() && o.Bottom() <= Bottom());
    }
    constexpr PixelRect Intersect(const PixelRect& o) const {
        int l = std::max(X, o.X), t = std::max(Y, o.Y);
        int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return r <= l || b <= t ? PixelRect{} : PixelRect{l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        int l = std::min(X, o.X), t = std::min(Y, o.Y);
        int r = std::max(Right(), o.Right()), b = std::max(Bottom(), o.Bottom());
        return {l, t, r - l, b - t};
    }
};

// Every pixel a float rectangle may touch, whichever way the drawing rounds its edges.
PixelRect PixelBounds(const Rect& r);

struct DrawCommand {
    enum class Kind : uint8_t { Picture, NineSlice, Fill };
    Kind What = Kind::Fill;
    // The picture, compared by identity and pixel version; held only while its frame is drawn.
    std::shared_ptr<const Texture> Keep;
    const Texture* Picture = nullptr;
    uint64_t PictureVersion = 0;
    Rect Dst{};
    Rect Src{};
    bool HasSrc = false;
    bool FlipX = false;
    bool FlipY = false;
    bool FillCenter = true;
    Color Tint{};
    Borders Slice{};
    float BorderScale = 1.0f;
    PixelRect Clip;    // the clip in force, within the drawing surface
    PixelRect Bounds;  // the pixels it may change: its rectangle within the clip
    // A picture copied at whole pixels (software drawing): where it lands, which alone
    // decides its pixels, so a move by a fraction of a pixel draws nothing new.
    PixelRect Placed;

    // Same picture, same pixels, same place and look: draws exactly what the other did.
    bool SameAs(const DrawCommand& o) const;
};

// Where two frames' pixels may differ. The two lists are matched in order (a
// command of one pairs with the same command of the other, never out of order);
// the bounds of every command left unpaired make up the regions. Outside them
// every pixel sees the same commands in the same order in both frames, so it
// is the same. Overlapping or nearby rectangles are merged, and there are never
// more than maxRegions.
std::vector<PixelRect> ChangedRegions(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after,
                                      size_t maxRegions = 8);

// Merges rectangles that overlap, or that cost little more drawn as one, until
// at most maxRegions remain.
std::vector<PixelRect> MergeRegions(std::vector<PixelRect> rects, size_t maxRegions);

}  // namespace engine
