#include "engine/render/draw_list.h"

#include "engine/render/texture.h"

#include <cmath>

namespace engine {

namespace {

// How far ahead the matching looks for a command that one frame added or left
// out; past that the two frames count as different there.
constexpr size_t LOOKAHEAD = 16;

// Rectangles this close (in pixels of extra area) are cheaper drawn as one.
constexpr long long MERGE_SLACK = 64 * 64;

// The same picture copied 1:1 to the same place with only some of its pixels new
// (a line being typed): where those land on the surface. No answer otherwise.
std::optional<PixelRect> NewPixelsOnly(const DrawCommand& before, const DrawCommand& after) {
    if (before.What != DrawCommand::Kind::Picture || after.What != DrawCommand::Kind::Picture) return std::nullopt;
    if (!after.Keep || before.Picture != after.Picture || before.PictureVersion == after.PictureVersion)
        return std::nullopt;
    const Texture& picture = *after.Picture;
    if (after.Placed.Empty() || !(before.Placed == after.Placed) || !(before.Clip == after.Clip) || before.HasSrc ||
        after.HasSrc || before.FlipX || after.FlipX || before.FlipY || after.FlipY || !(before.Tint == after.Tint) ||
        after.Placed.W != picture.PixelWidth() || after.Placed.H != picture.PixelHeight())
        return std::nullopt;
    auto area = picture.ChangedSince(before.PictureVersion);
    if (!area) return std::nullopt;
    if (area->Empty()) return PixelRect{};
    return PixelRect{after.Placed.X + area->X, after.Placed.Y + area->Y, area->W, area->H}.Intersect(after.Clip);
}

}  // namespace

PixelRect PixelBounds(const Rect& r) {
    if (r.Empty()) return {};
    // One pixel more on every side: filtering and rounding may reach it.
    int l = static_cast<int>(std::floor(r.X)) - 1, t = static_cast<int>(std::floor(r.Y)) - 1;
    int rr = static_cast<int>(std::ceil(r.Right())) + 1, b = static_cast<int>(std::ceil(r.Bottom())) + 1;
    return {l, t, rr - l, b - t};
}

bool DrawCommand::SameAs(const DrawCommand& o) const {
    const bool placedAlike = !Placed.Empty() && !o.Placed.Empty() ? Placed == o.Placed && Clip == o.Clip
                                                                  : Dst == o.Dst && Bounds == o.Bounds;
    return What == o.What && Picture == o.Picture && PictureVersion == o.PictureVersion && placedAlike &&
           HasSrc == o.HasSrc && (!HasSrc || Src == o.Src) && FlipX == o.FlipX && FlipY == o.FlipY &&
           FillCenter == o.FillCenter && Tint == o.Tint && Slice == o.Slice && BorderScale == o.BorderScale;
}

std::vector<PixelRect> MergeRegions(std::vector<PixelRect> rects, size_t maxRegions) {
    std::erase_if(rects, [](const PixelRect& r) { return r.Empty(); });
    if (maxRegions == 0) maxRegions = 1;
    // Merge every pair that overlaps or nearly touches, until none is left.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                PixelRect u = rects[i].Union(rects[j]);
                if (u.Area() <= rects[i].Area() + rects[j].Area() + MERGE_SLACK) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
    }
    // Too many left: join the pair that grows least, again and again.
    while (rects.size() > maxRegions) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                long long growth = rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        rects[bi] = rects[bi].Union(rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return rects;
}

std::vector<PixelRect> ChangedRegions(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after,
                                      size_t maxRegions) {
    std::vector<PixelRect> changed;
    auto addArea = [&](const PixelRect& r) {
        if (r.Empty()) return;
        // Neighbouring changes (the letters of a line, one after another) grow one rectangle.
        if (!changed.empty()) {
            PixelRect u = changed.back().Union(r);
            if (u.Area() <= changed.back().Area() + r.Area() + MERGE_SLACK) {
                changed.back() = u;
                return;
            }
        }
        changed.push_back(r);
    };
    auto add = [&](const DrawCommand& c) { addArea(c.Bounds); };
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i].SameAs(after[j])) {
            ++i, ++j;
            continue;
        }
        if (auto fresh = NewPixelsOnly(before[i], after[j])) {
            addArea(*fresh);
            ++i, ++j;
            continue;
        }
        // One frame may have added or left out a few commands here: find where they meet again.
        bool resumed = false;
        for (size_t k = 1; k <= LOOKAHEAD && !resumed; ++k) {
            if (i + k < before.size() && before[i + k].SameAs(after[j])) {
                for (size_t n = i; n < i + k; ++n) add(before[n]);
                i += k;
                resumed = true;
            } else if (j + k < after.size() && before[i].SameAs(after[j + k])) {
                for (size_t n = j; n < j + k; ++n) add(after[n]);
                j += k;
                resumed = true;
            }
        }
        if (!resumed) {
            add(before[i++]);
            add(after[j++]);
        }
    }
    for (; i < before.size(); ++i) add(before[i]);
    for (; j < after.size(); ++j) add(after[j]);
    return MergeRegions(std::move(changed), maxRegions);
}

}  // namespace engine
