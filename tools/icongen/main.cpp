// moonhollow-icongen SVG OUT_DIR SIZE...
//
// Renders the game's icon picture at each size, as OUT_DIR/SIZExSIZE.png, for
// the desktop's icon theme. Run by the build; exits 1 when a picture can't be
// read or written.
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: moonhollow-icongen SVG OUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path svg = argv[1], out = argv[2];
    int authoredW = 0, authoredH = 0;
    std::string error;
    if (!engine::LoadImageFile(svg, 1.0f, &authoredW, &authoredH, &error) || authoredW <= 0) {
        std::fprintf(stderr, "moonhollow-icongen: cannot read %s: %s\n", svg.c_str(), error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (int i = 3; i < argc; ++i) {
        std::string_view text = argv[i];
        int size = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), size);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size() || size <= 0 || size > 1024) {
            std::fprintf(stderr, "moonhollow-icongen: not an icon size: %s\n", argv[i]);
            return 2;
        }
        auto pixels = engine::LoadImageFile(svg, float(size) / float(authoredW), nullptr, nullptr, &error);
        const auto file = out / (std::to_string(size) + "x" + std::to_string(size) + ".png");
        if (!pixels || !engine::SavePng(pixels.get(), file)) {
            std::fprintf(stderr, "moonhollow-icongen: cannot write %s %s\n", file.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
