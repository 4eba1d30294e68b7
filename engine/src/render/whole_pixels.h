// Where the software drawing puts a picture, shared by SDL's path and the
// direct one so that both land on the same pixels.
#pragma once

#include "engine/render/geometry.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <cmath>

namespace engine {

// Pixel-aligned edges keep neighbouring nine-slice pieces from leaving seams.
inline SDL_Rect Snap(const Rect& r) {
    int l = static_cast<int>(std::lround(r.X)), t = static_cast<int>(std::lround(r.Y));
    int rr = static_cast<int>(std::lround(r.Right())), b = static_cast<int>(std::lround(r.Bottom()));
    return {l, t, rr - l, b - t};
}

// An opaque picture at full alpha covers what is under it: copying it gives the same
// pixels as blending it, for less.
inline bool Replaces(const Texture& texture, Color tint) { return texture.Opaque() && ColorByte(tint.A) == 255; }

}  // namespace engine
