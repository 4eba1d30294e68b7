#include "engine/render/pixel_blend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

namespace {

// Red and blue change places: ABGR to ARGB and back.
inline uint32_t SwapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

template <Order O>
inline uint32_t AsArgb(uint32_t p) {
    if constexpr (O == Order::Argb)
        return p;
    else
        return SwapRedBlue(p);
}

// Red and blue travel together in one word, each in a 16-bit lane of its own:
// a product of two bytes fits a lane, so one multiplication serves both.
constexpr uint32_t RED_BLUE = 0x00FF00FFu, GREEN = 0x0000FF00u;

#if defined(__SSE2__)
// Four pixels at a time in SSE2, which every x86-64 processor has: each
// channel in a 16-bit lane (a product of two bytes fits one), two pixels to a
// register. The compiler's own vector code does not find this layout.
#define MOONHOLLOW_SSE2_PIXELS 1
constexpr int SSE_PIXELS = 4;

inline __m128i DivideLanesBy255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha in all four of its lanes.
inline __m128i SpreadAlpha(__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
inline __m128i SwapLanesRedBlue(__m128i v) {
    constexpr int ORDER = _MM_SHUFFLE(3, 0, 1, 2);
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, ORDER), ORDER);
}
inline __m128i AlphaLanes() { return _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0); }
inline __m128i Select(__m128i pick, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(pick, a), _mm_andnot_si128(pick, b));
}
// Wholly clear pixels keep what is under them, wholly opaque ones are copied exactly.
inline __m128i KeepClearAndOpaque(__m128i s, __m128i d, __m128i mixed) {
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    return Select(clear, d, Select(opaque, s, mixed));
}
// Four pixels that change nothing: most of a line of text or a sprite's margins.
inline bool AllClear(__m128i s) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xFFFF;
}

template <Order O, bool BLEND>
int TintLanes(const uint32_t* src, uint32_t* dst, int n, const Look& look) {
    const __m128i tint = _mm_set_epi16(look.A, look.R, look.G, look.B, look.A, look.R, look.G, look.B);
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alphaFull = _mm_and_si128(AlphaLanes(), full);
    auto half = [&](__m128i s, __m128i d) {
        if constexpr (O == Order::Abgr) s = SwapLanesRedBlue(s);
        s = DivideLanesBy255(_mm_mullo_epi16(s, tint));
        if constexpr (BLEND) {
            const __m128i a = SpreadAlpha(s);
            const __m128i premultiplied = DivideLanesBy255(_mm_mullo_epi16(s, _mm_or_si128(a, alphaFull)));
            s = _mm_add_epi16(premultiplied, DivideLanesBy255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
        }
        return s;
    };
    int i = 0;
    for (; i + SSE_PIXELS <= n; i += SSE_PIXELS) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (BLEND && AllClear(s)) continue;
        const __m128i d = BLEND ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i)) : zero;
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

int BlendArgbLanes(const uint32_t* src, uint32_t* dst, int n) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alphaFull = _mm_and_si128(AlphaLanes(), full);
    auto half = [&](__m128i s, __m128i d) {
        const __m128i a = SpreadAlpha(s);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(a, alphaFull)), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
    };
    int i = 0;
    for (; i + SSE_PIXELS <= n; i += SSE_PIXELS) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (AllClear(s)) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), KeepClearAndOpaque(s, d, _mm_packus_epi16(lo, hi)));
    }
    return i;
}

int BlendAbgrLanes(const uint32_t* src, uint32_t* dst, int n) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), alphaLanes = AlphaLanes();
    auto half = [&](__m128i s, __m128i d) {
        s = SwapLanesRedBlue(s);
        const __m128i a = SpreadAlpha(s), keep = _mm_sub_epi16(full, a);
        const __m128i kept = _mm_mullo_epi16(d, keep);
        // (s * a + d * (256 - a)) >> 8 for the colour, a + d * (255 - a) / 256 for the alpha.
        const __m128i colour = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), kept), d), 8);
        const __m128i alpha = _mm_add_epi16(a, _mm_srli_epi16(kept, 8));
        return Select(alphaLanes, alpha, colour);
    };
    int i = 0;
    for (; i + SSE_PIXELS <= n; i += SSE_PIXELS) {
        const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (AllClear(raw)) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = half(_mm_unpacklo_epi8(raw, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(raw, zero), _mm_unpackhi_epi8(d, zero));
        // Opaque pixels are copied in the picture's order turned round, like the blended ones.
        const __m128i swapped =
            _mm_or_si128(_mm_and_si128(raw, _mm_set1_epi32(static_cast<int>(0xFF00FF00u))),
                         _mm_or_si128(_mm_and_si128(_mm_slli_epi32(raw, 16), _mm_set1_epi32(0x00FF0000)),
                                      _mm_and_si128(_mm_srli_epi32(raw, 16), _mm_set1_epi32(0x000000FF))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), KeepClearAndOpaque(swapped, d, _mm_packus_epi16(lo, hi)));
    }
    return i;
}

int BlendFillLanes(uint32_t* dst, int n, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const __m128i zero = _mm_setzero_si128(), keep = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i colour =
        _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                      static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
    auto half = [&](__m128i d) { return _mm_add_epi16(DivideLanesBy255(_mm_mullo_epi16(d, keep)), colour); };
    int i = 0;
    for (; i + SSE_PIXELS <= n; i += SSE_PIXELS) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero))));
    }
    return i;
}
#endif

// An ARGB picture through its own alpha, untinted: each term rounded down on
// its own (a * 255 >> 8 for the alpha too), as SDL's vector blitter for this
// case does. Wholly clear and wholly opaque pixels are kept and copied exactly.
void BlendArgbRow(const uint32_t* src, uint32_t* dst, int n, int i = 0) {
    for (; i < n; ++i) {
        const uint32_t s = src[i], d = dst[i];
        const uint32_t a = s >> 24, keep = 255 - a;
        const uint32_t rb = ((((s & RED_BLUE) * a) >> 8) & RED_BLUE) + ((((d & RED_BLUE) * keep) >> 8) & RED_BLUE);
        const uint32_t g = ((((s & GREEN) * a) >> 8) & GREEN) + ((((d & GREEN) * keep) >> 8) & GREEN);
        const uint32_t alpha = ((a * 255) >> 8) + (((d >> 24) * keep) >> 8);
        const uint32_t mixed = rb | g | (alpha << 24);
        dst[i] = a == 0 ? d : a == 255 ? s : mixed;
    }
}

// An ABGR picture through its own alpha, untinted: d + (s - d) * a / 256
// rounded down, the alpha a + d * (255 - a) / 256, as SDL's blitter between
// pixel orders does.
void BlendAbgrRow(const uint32_t* src, uint32_t* dst, int n, int i = 0) {
    for (; i < n; ++i) {
        const uint32_t s = SwapRedBlue(src[i]), d = dst[i];
        const uint32_t a = s >> 24, keep = 255 - a;
        // (s * a + d * (256 - a)) >> 8, the sum kept within a lane.
        const uint32_t rb = ((((s & RED_BLUE) * a) + ((d & RED_BLUE) * keep) + (d & RED_BLUE)) >> 8) & RED_BLUE;
        const uint32_t g = ((((s & GREEN) * a) + ((d & GREEN) * keep) + (d & GREEN)) >> 8) & GREEN;
        const uint32_t alpha = a + (((d >> 24) * keep) >> 8);
        const uint32_t mixed = rb | g | (alpha << 24);
        dst[i] = a == 0 ? d : a == 255 ? s : mixed;
    }
}

// Tinted (or replacing with a tint): each channel times its tint / 255, then
// premultiplied by the alpha and blended with exact divisions, as SDL's
// general blitters do. A factor of 255 changes nothing, so there are no
// special cases.
template <Order O, bool BLEND>
void TintRow(const uint32_t* src, uint32_t* dst, int n, const Look& look) {
    const uint32_t tr = look.R, tg = look.G, tb = look.B, ta = look.A;
    int i = 0;
#ifdef MOONHOLLOW_SSE2_PIXELS
    i = TintLanes<O, BLEND>(src, dst, n, look);
#endif
    for (; i < n; ++i) {
        const uint32_t s = AsArgb<O>(src[i]);
        uint32_t a = DivideBy255((s >> 24) * ta);
        uint32_t r = DivideBy255(((s >> 16) & 255) * tr);
        uint32_t g = DivideBy255(((s >> 8) & 255) * tg);
        uint32_t b = DivideBy255((s & 255) * tb);
        if constexpr (BLEND) {
            const uint32_t d = dst[i], keep = 255 - a;
            r = DivideBy255(r * a) + DivideBy255(((d >> 16) & 255) * keep);
            g = DivideBy255(g * a) + DivideBy255(((d >> 8) & 255) * keep);
            b = DivideBy255(b * a) + DivideBy255((d & 255) * keep);
            a += DivideBy255((d >> 24) * keep);
        }
        dst[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

void SwapRow(const uint32_t* src, uint32_t* dst, int n) {
    for (int i = 0; i < n; ++i) dst[i] = SwapRedBlue(src[i]);
}

void BlendFillRow(uint32_t* dst, int n, const Look& look) {
    const uint32_t a = look.A, keep = 255 - a;
    const uint32_t r = DivideBy255(look.R * a), g = DivideBy255(look.G * a), b = DivideBy255(look.B * a);
    int i = 0;
#ifdef MOONHOLLOW_SSE2_PIXELS
    i = BlendFillLanes(dst, n, r, g, b, a);
#endif
    for (; i < n; ++i) {
        const uint32_t d = dst[i];
        const uint32_t dr = DivideBy255(((d >> 16) & 255) * keep) + r;
        const uint32_t dg = DivideBy255(((d >> 8) & 255) * keep) + g;
        const uint32_t db = DivideBy255((d & 255) * keep) + b;
        const uint32_t da = DivideBy255((d >> 24) * keep) + a;
        dst[i] = (da << 24) | (dr << 16) | (dg << 8) | db;
    }
}

inline void FetchAhead(const void* at) {
#if defined(__GNUC__)
    __builtin_prefetch(at);
#else
    (void)at;
#endif
}

using RowFunction = void (*)(const uint32_t*, uint32_t*, int, const Look&);

void CopyRow(const uint32_t* src, uint32_t* dst, int n, const Look&) {
    std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
}
void SwapRowLook(const uint32_t* src, uint32_t* dst, int n, const Look&) { SwapRow(src, dst, n); }
void BlendArgbRowLook(const uint32_t* src, uint32_t* dst, int n, const Look&) {
#ifdef MOONHOLLOW_SSE2_PIXELS
    BlendArgbRow(src, dst, n, BlendArgbLanes(src, dst, n));
#else
    BlendArgbRow(src, dst, n);
#endif
}
void BlendAbgrRowLook(const uint32_t* src, uint32_t* dst, int n, const Look&) {
#ifdef MOONHOLLOW_SSE2_PIXELS
    BlendAbgrRow(src, dst, n, BlendAbgrLanes(src, dst, n));
#else
    BlendAbgrRow(src, dst, n);
#endif
}

RowFunction ChooseRow(Order order, const Look& look) {
    const bool abgr = order == Order::Abgr;
    if (look.Tinted()) {
        if (look.Blend) return abgr ? TintRow<Order::Abgr, true> : TintRow<Order::Argb, true>;
        return abgr ? TintRow<Order::Abgr, false> : TintRow<Order::Argb, false>;
    }
    if (look.Blend) return abgr ? BlendAbgrRowLook : BlendArgbRowLook;
    return abgr ? SwapRowLook : CopyRow;
}

}  // namespace

void Composite(const Source& src, int sx, int sy, const Target& dst, int dx, int dy, int w, int h, const Look& look) {
    if (w <= 0 || h <= 0) return;
    const RowFunction row = ChooseRow(src.Bytes, look);
    const uint8_t* from =
        src.Pixels + static_cast<std::ptrdiff_t>(sy) * src.Pitch + static_cast<std::ptrdiff_t>(sx) * 4;
    uint8_t* to = dst.Pixels + static_cast<std::ptrdiff_t>(dy) * dst.Pitch + static_cast<std::ptrdiff_t>(dx) * 4;
    // The rows lie a picture's width apart, so the processor does not fetch the
    // next ones ahead by itself; after a frame's rest nothing is in the cache.
    constexpr int AHEAD = 2, LINE = 64;
    const int bytes = w * 4;
    for (int y = 0; y < h; ++y, from += src.Pitch, to += dst.Pitch) {
        if (y + AHEAD < h)
            for (int at = 0; at < bytes; at += LINE) {
                FetchAhead(from + AHEAD * src.Pitch + at);
                FetchAhead(to + AHEAD * dst.Pitch + at);
            }
        row(reinterpret_cast<const uint32_t*>(from), reinterpret_cast<uint32_t*>(to), w, look);
    }
}

void Fill(const Target& dst, int x, int y, int w, int h, const Look& look) {
    if (w <= 0 || h <= 0) return;
    uint8_t* to = dst.Pixels + static_cast<std::ptrdiff_t>(y) * dst.Pitch + static_cast<std::ptrdiff_t>(x) * 4;
    // Opaque, blending gives the colour itself.
    const bool replace = !look.Blend || look.A == 255;
    const uint32_t value = (uint32_t(look.A) << 24) | (uint32_t(look.R) << 16) | (uint32_t(look.G) << 8) | look.B;
    for (int row = 0; row < h; ++row, to += dst.Pitch) {
        auto* pixels = reinterpret_cast<uint32_t*>(to);
        if (replace)
            std::fill(pixels, pixels + w, value);
        else
            BlendFillRow(pixels, w, look);
    }
}

}  // namespace engine::pixels
