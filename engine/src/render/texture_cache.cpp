#include "engine/render/texture_cache.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "picture_decodes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> IMAGE_EXTENSIONS = {".svg", ".png", ".jpg", ".jpeg"};

// Raster scales this close draw the same pixels.
bool OtherScale(float a, float b) { return std::abs(a - b) > 1e-3f; }

// An authored length in device pixels at a raster scale.
int Scaled(int length, float scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); }

bool IsSvg(const std::filesystem::path& p) {
    auto ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// A length from the root element: plain or in px; anything else is left to the decoder.
std::optional<float> PixelLength(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

// The last value given, as the decoder reads a repeated attribute.
std::string_view Attribute(std::string_view element, std::string_view name) {
    std::string_view last;
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(element[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < element.size() && std::isspace(static_cast<unsigned char>(element[i]))) ++i;
        if (i >= element.size() || element[i] != '=') continue;
        ++i;
        while (i < element.size() && std::isspace(static_cast<unsigned char>(element[i]))) ++i;
        if (i >= element.size() || (element[i] != '"' && element[i] != '\'')) continue;
        std::size_t close = element.find(element[i], i + 1);
        if (close == std::string_view::npos) break;
        last = element.substr(i + 1, close - i - 1);
    }
    return last;
}

// The authored size read from the root element's width and height, so that a
// picture wanted at another scale is rasterised once rather than twice.
// With viewBoxToo, a root without a readable width and height gives its view box's
// size, which is what the decoder then rasterises at.
std::optional<std::pair<int, int>> AuthoredSvgSize(std::string_view root, bool viewBoxToo = false) {
    auto w = PixelLength(Attribute(root, "width"));
    auto h = PixelLength(Attribute(root, "height"));
    if (viewBoxToo) {
        // Physical units as the decoder reads them, at 96 pixels an inch; a percentage
        // or no size at all leaves the view box to set it.
        auto physical = [](std::string_view text) -> std::optional<float> {
            static constexpr std::pair<std::string_view, float> UNITS[] = {
                {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}, {"pt", 96 / 72.f},
                {"pc", 16},         {"em", 16},         {"ex", 8}};
            for (auto [unit, factor] : UNITS)
                if (text.ends_with(unit))
                    if (auto v = PixelLength(text.substr(0, text.size() - unit.size()))) return *v * factor;
            return PixelLength(text);
        };
        w = physical(Attribute(root, "width"));
        h = physical(Attribute(root, "height"));
    }
    if ((!w || !h) && viewBoxToo) {
        float box[4] = {};
        std::string_view v = Attribute(root, "viewBox");
        const char* p = v.data();
        const char* end = v.data() + v.size();
        for (float& f : box) {
            while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
            auto r = std::from_chars(p, end, f);
            if (r.ec != std::errc{}) return std::nullopt;
            p = r.ptr;
        }
        if (!w) w = box[2];
        if (!h) h = box[3];
    }
    if (!w || !h || !(*w < 1e9f) || !(*h < 1e9f)) return std::nullopt;
    return std::pair{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}

// The one svg element of a picture, up to its closing '>'. The decoder takes its size
// from the last svg element it meets (nested, or even in a comment) and leaks what
// it parsed of a picture it then finds no size for, so a file with none or more
// than one is refused rather than sized otherwise than it would be drawn.
std::optional<std::string_view> SvgRoot(std::string_view text, std::string& why) {
    std::optional<std::string_view> root;
    int roots = 0;
    for (std::size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        const std::size_t after = at + 4;
        if (after < text.size() && !std::isspace(static_cast<unsigned char>(text[after])) && text[after] != '>' &&
            text[after] != '/')
            continue;  // another element's name, such as <svgx
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) {
            why = "has an svg element that never closes";
            return std::nullopt;
        }
        root = text.substr(at, close - at);
        ++roots;
    }
    if (roots == 1) return root;
    why = roots == 0 ? "has no svg element" : "has " + std::to_string(roots) + " svg elements, where a picture is one";
    return std::nullopt;
}

// The whole text of a picture file; false with the reason when it is not to be read.
bool ReadSvgText(SDL_RWops* rw, std::string& text, std::string& why) {
    // Far more than any drawing the game ships; the decoder reads it all into memory too.
    constexpr Sint64 MAX_SVG_BYTES = Sint64(64) << 20;
    const Sint64 size = SDL_RWsize(rw);
    if (size < 0 || size > MAX_SVG_BYTES) {
        why = size < 0 ? "cannot be measured" : "is " + std::to_string(size) + " bytes, more than a picture may be";
        return false;
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    const std::size_t n = text.empty() ? 0 : SDL_RWread(rw, text.data(), 1, text.size());
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    text.resize(n);
    return true;
}

// The largest picture decoded: more than any screen the game draws on needs, and
// far below where a decoder's size arithmetic overflows. A file declaring more is
// refused before any pixel is allocated.
constexpr int MAX_PICTURE_SIDE = 8192;
constexpr long long MAX_PICTURE_PIXELS = 8192LL * 4096;

std::optional<std::string> TooLarge(const std::filesystem::path& file, long long w, long long h) {
    if (w <= MAX_PICTURE_SIDE && h <= MAX_PICTURE_SIDE && w * h <= MAX_PICTURE_PIXELS) return std::nullopt;
    return file.string() + " would be " + std::to_string(w) + "x" + std::to_string(h) +
           " pixels, more than a picture may have (" + std::to_string(MAX_PICTURE_SIDE) + " a side, " +
           std::to_string(MAX_PICTURE_PIXELS / 1000000) + " million in all)";
}

// A PNG's size from its header, read before decoding.
std::optional<std::pair<long long, long long>> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin())) return std::nullopt;
    auto be32 = [&](int at) {
        return (static_cast<long long>(head[at]) << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return std::pair{be32(16), be32(20)};
}

}  // namespace

SurfacePtr LoadImageFile(const std::filesystem::path& file, float svgScale, int* authoredW, int* authoredH,
                         std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return SurfacePtr{};
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail("No such file: " + file.string());
    SurfacePtr s;
    if (IsSvg(file)) {
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        if (!rw) return fail(std::string("Cannot open ") + file.string() + ": " + SDL_GetError());
        const bool scaled = OtherScale(svgScale, 1.0f);
        std::string text, why;
        std::optional<std::string_view> root;
        if (ReadSvgText(rw, text, why)) root = SvgRoot(text, why);
        if (!root) {
            SDL_RWclose(rw);
            return fail(file.string() + " " + why);
        }
        const std::string_view rootElement = *root;
        const auto size = AuthoredSvgSize(rootElement);
        // The declared size is checked before the decoder sees it: a few bytes of SVG can
        // ask for gigabytes of pixels.
        if (size) {
            if (auto why = TooLarge(file, Scaled(size->first, svgScale), Scaled(size->second, svgScale))) {
                SDL_RWclose(rw);
                return fail(*why);
            }
        } else {
            auto declared = AuthoredSvgSize(rootElement, /*viewBoxToo=*/true);
            auto why = declared ? TooLarge(file, declared->first, declared->second)
                                : std::optional<std::string>(
                                      file.string() + " declares no size in pixels (width and height, or a view box)");
            if (why) {
                SDL_RWclose(rw);
                return fail(*why);
            }
        }
        if (size && scaled) {
            s.reset(IMG_LoadSizedSVG_RW(rw, Scaled(size->first, svgScale), Scaled(size->second, svgScale)));
            if (s) {
                SDL_RWclose(rw);
                if (authoredW) *authoredW = size->first;
                if (authoredH) *authoredH = size->second;
                return s;
            }
            SDL_RWseek(rw, 0, RW_SEEK_SET);
        }
        // First at the authored size, to learn it; then again at the wanted scale.
        SurfacePtr natural(IMG_LoadSVG_RW(rw));
        if (!natural) {
            SDL_RWclose(rw);
            return fail(std::string("Cannot decode ") + file.string() + ": " + IMG_GetError());
        }
        if (authoredW) *authoredW = natural->w;
        if (authoredH) *authoredH = natural->h;
        if (scaled) {
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            s.reset(IMG_LoadSizedSVG_RW(rw, Scaled(natural->w, svgScale), Scaled(natural->h, svgScale)));
        }
        SDL_RWclose(rw);
        if (!s) s = std::move(natural);
    } else {
        if (auto size = PngSize(file))
            if (auto why = TooLarge(file, size->first, size->second)) return fail(*why);
        s.reset(IMG_Load(file.string().c_str()));
        if (!s) return fail(std::string("Cannot decode ") + file.string() + ": " + IMG_GetError());
        if (authoredW) *authoredW = s->w;
        if (authoredH) *authoredH = s->h;
    }
    return s;
}

TextureCache::TextureCache(Renderer& renderer, std::filesystem::path assetRoot)
    : renderer_(renderer), root_(std::move(assetRoot)), decodes_(std::make_unique<PictureDecodes>(DecodeWorkers())) {}

TextureCache::~TextureCache() = default;

std::filesystem::path TextureCache::Resolve(std::string_view assetPath) const {
    if (!IsSafeAssetPath(assetPath)) return {};
    std::error_code ec;
    std::filesystem::path direct = root_ / std::filesystem::path(assetPath);
    if (direct.has_extension() && std::filesystem::is_regular_file(direct, ec)) return direct;
    for (auto ext : IMAGE_EXTENSIONS) {
        auto p = direct;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

TextureRef TextureCache::Get(std::string_view assetPath) {
    std::string key(assetPath);
    if (auto it = aliases_.find(key); it != aliases_.end()) return textures_[it->second];
    if (missing_.count(key)) return nullptr;
    auto file = Resolve(assetPath);
    if (file.empty()) {
        log::Warning("No picture found at {}", key);
        missing_.insert(key);
        return nullptr;
    }
    // Two names of one file share one texture.
    std::string fileKey = file.lexically_normal().string();
    if (auto it = textures_.find(fileKey); it != textures_.end()) {
        aliases_[key] = fileKey;
        return it->second;
    }
    if (pending_.count(fileKey)) {
        TextureRef t = TakeAhead(fileKey);
        if (t)
            aliases_[key] = fileKey;
        else
            missing_.insert(key);
        return t;
    }
    int w = 0, h = 0;
    std::string error;
    SurfacePtr s = LoadImageFile(file, rasterScale_, &w, &h, &error);
    return Finish(key, file, fileKey, std::move(s), w, h, error);
}

TextureRef TextureCache::Finish(const std::string& key, const std::filesystem::path& file, const std::string& fileKey,
                                SurfacePtr surface, int authoredW, int authoredH, const std::string& error) {
    TextureRef t = surface ? renderer_.CreateTexture(surface.get(), key, authoredW, authoredH) : nullptr;
    if (!t) {
        log::Warning("Cannot load the picture {}: {}", key, surface ? std::string(SDL_GetError()) : error);
        missing_.insert(key);
        return nullptr;
    }
    textures_[fileKey] = t;
    aliases_[key] = fileKey;
    return t;
}

TextureRef TextureCache::TakeAhead(const std::string& fileKey) {
    auto node = pending_.extract(fileKey);
    Ahead& ahead = node.mapped();
    DecodedPicture picture = decodes_->Take(*ahead.Job);
    // Rasterised for a window size that has changed since: again, at the new one.
    if (picture.Surface && IsSvg(ahead.File) && OtherScale(ahead.Scale, rasterScale_))
        picture.Surface =
            LoadImageFile(ahead.File, rasterScale_, &picture.AuthoredWidth, &picture.AuthoredHeight, &picture.Error);
    return Finish(ahead.Key, ahead.File, fileKey, std::move(picture.Surface), picture.AuthoredWidth,
                  picture.AuthoredHeight, picture.Error);
}

void TextureCache::Prefetch(std::string_view assetPath) {
    std::string key(assetPath);
    if (aliases_.count(key) || missing_.count(key)) return;
    auto file = Resolve(assetPath);
    if (file.empty()) return;
    std::string fileKey = file.lexically_normal().string();
    if (textures_.count(fileKey)) {
        aliases_[key] = fileKey;
        return;
    }
    if (pending_.count(fileKey)) return;
    pending_.emplace(fileKey, Ahead{key, file, rasterScale_, decodes_->Start(file, rasterScale_)});
}

void TextureCache::Update() {
    std::vector<std::string> finished;
    for (auto& [fileKey, ahead] : pending_) {
        if (!decodes_->Finished(*ahead.Job)) continue;
        if (IsSvg(ahead.File) && OtherScale(ahead.Scale, rasterScale_)) {
            // The window changed size while it was rasterised: again, still off the frame.
            ahead.Scale = rasterScale_;
            ahead.Job = decodes_->Start(ahead.File, rasterScale_);
            continue;
        }
        finished.push_back(fileKey);
    }
    for (auto& fileKey : finished) TakeAhead(fileKey);
}

void TextureCache::SetRasterScale(float scale) {
    scale = std::clamp(scale, 0.05f, 16.0f);
    if (!OtherScale(scale, rasterScale_)) return;
    rasterScale_ = scale;
    // Textures are kept by their file's path, so the vector ones are found by it.
    for (auto& [file, texture] : textures_) {
        if (!IsSvg(file)) continue;
        SurfacePtr s = LoadImageFile(file, rasterScale_, nullptr, nullptr, nullptr);
        if (!s) continue;
        if (SDL_Texture* t = renderer_.CreateDeviceImage(s.get())) texture->Replace(t, EveryPixelOpaque(s.get()));
    }
}

void TextureCache::Clear() {
    for (auto& [fileKey, ahead] : pending_) decodes_->Drop(*ahead.Job);
    pending_.clear();
    textures_.clear();
    aliases_.clear();
    missing_.clear();
}

}  // namespace engine
