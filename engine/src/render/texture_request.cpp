/*
 * Turns a file address into a texture without making the caller wait for the decoding: Request
 * starts a decode job and hands back a shared request, and repeated calls of Update collect the
 * finished jobs, create the textures and mark the requests done. A new request waits in fresh_
 * until the end of an Update, so it is first looked at by the one after. An address that yields no
 * path gets no job and ends with an error by the same route.
 */
#include "engine/render/texture_request.h"

#include "engine/render/renderer.h"
#include "picture_decodes.h"

#include <SDL.h>

namespace engine {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> TextureLoader::FilePathOf(std::string_view address) {
    constexpr std::string_view PREFIX = "file://";
    if (address.substr(0, PREFIX.size()) != PREFIX) return std::nullopt;
    address.remove_prefix(PREFIX.size());
    // "file:///a/b" carries an empty host; "file://localhost/a/b" names this machine.
    if (address.substr(0, 9) == "localhost") address.remove_prefix(9);
    if (address.empty() || address.front() != '/') return std::nullopt;
    std::string path;
    for (size_t i = 0; i < address.size(); ++i) {
        // Two hex digits after '%' become one byte: "%20" gives 2 * 16 + 0 = 32, a space. A '%'
        // without them is kept as it stands.
        if (address[i] == '%' && i + 2 < address.size()) {
            int hi = HexValue(address[i + 1]), lo = HexValue(address[i + 2]);
            if (hi >= 0 && lo >= 0) {
                path.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        path.push_back(address[i]);
    }
    return path;
}

TextureLoader::TextureLoader(Renderer& renderer)
    : renderer_(renderer), decodes_(std::make_unique<PictureDecodes>(DecodeWorkers())) {}

TextureLoader::~TextureLoader() = default;

std::shared_ptr<TextureRequest> TextureLoader::Request(std::string address) {
    auto request = std::make_shared<TextureRequest>();
    request->address_ = std::move(address);
    if (auto path = FilePathOf(request->address_)) request->job_ = decodes_->Start(std::move(*path), 1.0f);
    fresh_.push_back(request);
    return request;
}

void TextureLoader::Update() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        auto& r = **it;
        if (r.job_ && !decodes_->Finished(*r.job_)) {
            ++it;
            continue;
        }
        DecodedPicture picture;
        if (r.job_)
            picture = decodes_->Take(*r.job_);
        else
            picture.Error = "Unsupported address: " + r.address_;
        r.job_.reset();
        if (picture.Surface) {
            r.texture_ = renderer_.CreateTexture(picture.Surface.get(), r.address_);
            if (!r.texture_) picture.Error = std::string("Cannot create a texture: ") + SDL_GetError();
        }
        // A request that got its texture ends with an empty error; a failed one is given a text
        // even when the decoder left none.
        r.error_ = r.texture_ ? std::string() : (picture.Error.empty() ? "Cannot read " + r.address_ : picture.Error);
        r.done_ = true;
        it = pending_.erase(it);
    }
    for (auto& r : fresh_) pending_.push_back(std::move(r));
    fresh_.clear();
}

}  // namespace engine
