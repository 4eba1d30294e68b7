#pragma once
// Shared by the drawing tests: a scratch folder and pixel probes.
#include "engine/render/renderer.h"

#include <SDL.h>

#include <filesystem>
#include <random>
#include <string>

namespace engine::test {

class ScratchDir {
public:
    ScratchDir() {
        std::random_device rd;
        path_ =
            std::filesystem::temp_directory_path() / ("moonhollow-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

struct Rgba {
    int R, G, B, A;
};

inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    uint32_t p = row[x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff),
            static_cast<int>(p >> 24)};
}

inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

// A solid-colour PNG with a differently coloured one-pixel frame.
void WriteFramedPng(const std::filesystem::path& file, int w, int h, uint32_t inside, uint32_t frame);
// An SVG of w by h authored pixels filled with one colour ("#00f").
void WriteFilledSvg(const std::filesystem::path& file, int w, int h, const std::string& colour);

}  // namespace engine::test
