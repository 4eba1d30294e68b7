/*
 * Writes small test pictures to disk, creating the parent folder first. PNG colours are
 * 0xAARRGGBB, and the SVG colour goes into the fill attribute unescaped. No failure is reported
 * here, so a test sees one when it loads the picture.
 */
#include "render_test_support.h"

#include <SDL_image.h>

#include <fstream>

namespace engine::test {

void WriteFramedPng(const std::filesystem::path& file, int w, int h, uint32_t inside, uint32_t frame) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, frame);
    // Both sides must exceed 2, or nothing is left inside the frame.
    SDL_Rect in{1, 1, w - 2, h - 2};
    SDL_FillRect(s.get(), &in, inside);
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(s.get(), file.string().c_str());
}

void WriteFilledSvg(const std::filesystem::path& file, int w, int h, const std::string& colour) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                        << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << colour << "\"/></svg>";
}

}  // namespace engine::test
