#pragma once
// Copying, tinting and blending 32-bit pixels in software: what the software
// drawing does for every picture drawn at its own size and every filled
// rectangle. The arithmetic is SDL's (its blitters and its rectangle fill on
// x86-64), so a frame comes out the same to the byte on every colour channel
// whichever of the two drew it; the loops are plain enough for the compiler to
// turn into vector code.
#include <cstdint>

namespace engine::pixels {

// Where the colour bytes sit in a 32-bit pixel read as one word: alpha on top,
// then red, green, blue (SDL's ARGB8888, also its RGB888 with the top byte
// unused), or blue and red swapped (ABGR8888, as pictures are decoded).
enum class Order : uint8_t { Argb, Abgr };

// x / 255 rounded down, for every product of two bytes (x <= 255 * 255).
constexpr uint32_t DivideBy255(uint32_t x) { return ((x + 1) * 257) >> 16; }

// How a picture or a fill lands: its colour and alpha multiplied by the tint,
// blended through its alpha, or replacing what is under it.
struct Look {
    uint8_t R = 255, G = 255, B = 255, A = 255;
    bool Blend = true;
    bool Tinted() const { return (R & G & B & A) != 255; }
};

struct Source {
    const uint8_t* Pixels = nullptr;
    int Pitch = 0;  // bytes from one row to the next
    Order Bytes = Order::Argb;
};

// The drawing surface: ARGB8888, or RGB888 whose top byte nothing reads (its
// value is left unspecified there).
struct Target {
    uint8_t* Pixels = nullptr;
    int Pitch = 0;
};

// Draws the w x h pixels of `src` from (sx, sy) onto `dst` at (dx, dy). The
// caller clips both rectangles.
void Composite(const Source& src, int sx, int sy, const Target& dst, int dx, int dy, int w, int h, const Look& look);

// Fills a rectangle with look's colour, blended by its alpha or replacing
// what is there.
void Fill(const Target& dst, int x, int y, int w, int h, const Look& look);

}  // namespace engine::pixels
