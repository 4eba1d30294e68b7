#pragma once
// Pictures by asset path, loaded once and shared. "art/backgrounds/Library"
// resolves to the first of assets/art/backgrounds/Library.svg, .png, .jpg.
// SVGs are rasterised at the raster scale so they stay sharp at any window size.
#include "engine/render/texture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class Renderer;
class PictureDecodes;
struct PictureJob;

class TextureCache {
public:
    TextureCache(Renderer& renderer, std::filesystem::path assetRoot);
    ~TextureCache();

    // The picture at an asset path (or a path with its extension); nullptr, with
    // one warning per path, when no such picture exists or it cannot be decoded.
    TextureRef Get(std::string_view assetPath);
    // Starts decoding the picture at an asset path on a worker thread, so that
    // Get finds it ready (or part done) later. Nothing happens for a picture
    // that is loaded, under way or missing; a missing one warns when it is got.
    void Prefetch(std::string_view assetPath);
    // Once a frame on the main thread: turns finished decodes into textures.
    void Update();
    // The picture at an asset path is a texture already (got, or asked for ahead and finished).
    bool Loaded(std::string_view assetPath) const { return aliases_.count(std::string(assetPath)) > 0; }
    // Pictures asked for ahead and not yet textures.
    size_t Pending() const { return pending_.size(); }

    // The file that an asset path names, or an empty path.
    std::filesystem::path Resolve(std::string_view assetPath) const;

    // Device pixels per authored pixel for vector pictures. Changing it
    // re-rasterises the SVGs already loaded; their Texture objects stay the same.
    float RasterScale() const { return rasterScale_; }
    void SetRasterScale(float scale);

    void Clear();
    size_t Size() const { return textures_.size(); }
    const std::filesystem::path& AssetRoot() const { return root_; }

private:
    // A picture asked for ahead, decoding.
    struct Ahead {
        std::string Key;  // the asset path it was asked for by
        std::filesystem::path File;
        float Scale = 1.0f;
        std::shared_ptr<PictureJob> Job;
    };
    TextureRef Finish(const std::string& key, const std::filesystem::path& file, const std::string& fileKey,
                      SurfacePtr surface, int authoredW, int authoredH, const std::string& error);
    TextureRef TakeAhead(const std::string& fileKey);

    Renderer& renderer_;
    std::filesystem::path root_;
    float rasterScale_ = 1.0f;
    std::unordered_map<std::string, TextureRef> textures_;  // by file
    std::unordered_map<std::string, std::string> aliases_;  // asset path -> file
    std::unordered_set<std::string> missing_;
    std::unique_ptr<PictureDecodes> decodes_;
    std::unordered_map<std::string, Ahead> pending_;  // by file
};

// Decodes an image file into a CPU surface (PNG, JPEG, SVG at a scale). Safe on any thread.
SurfacePtr LoadImageFile(const std::filesystem::path& file, float svgScale, int* authoredW, int* authoredH,
                         std::string* error);

}  // namespace engine
