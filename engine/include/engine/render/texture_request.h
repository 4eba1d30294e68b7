#pragma once
// Loads a texture from a file address ("file:///home/me/shot.jpg") without
// stalling the frame: the file is decoded on a worker thread and the result is
// handed over by Update on the main thread, never earlier than the next frame.
#include "engine/render/texture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class PictureDecodes;
struct PictureJob;

class TextureRequest {
public:
    const std::string& Address() const { return address_; }
    bool Done() const { return done_; }
    // Empty when the texture was loaded; otherwise why it was not.
    const std::string& Error() const { return error_; }
    const TextureRef& Result() const { return texture_; }

private:
    friend class TextureLoader;
    std::string address_;
    bool done_ = false;
    std::string error_;
    TextureRef texture_;
    std::shared_ptr<PictureJob> job_;  // none for an address that is not a file
};

class TextureLoader {
public:
    explicit TextureLoader(Renderer& renderer);
    // Waits for the files being read; those not begun are dropped.
    ~TextureLoader();

    std::shared_ptr<TextureRequest> Request(std::string address);
    // Once per frame: completes the requests whose files have been read.
    void Update();
    size_t Pending() const { return pending_.size(); }

    // The local path of a file address (percent escapes decoded); none for any
    // other kind of address.
    static std::optional<std::string> FilePathOf(std::string_view address);

private:
    Renderer& renderer_;
    std::unique_ptr<PictureDecodes> decodes_;
    // Requests started since the last Update wait one frame before they may complete.
    std::vector<std::shared_ptr<TextureRequest>> fresh_;
    std::vector<std::shared_ptr<TextureRequest>> pending_;
};

}  // namespace engine
