#include "engine/graphics.h"

#include "engine/display.h"
#include "engine/log.h"
#include "engine/platform/sdl_display.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_ui.h"
#include "platform/direct_rendering.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Graphics by runtime. A runtime has at most one; tests make and drop several in turn.
std::vector<std::pair<const Runtime*, Graphics*>>& Installed() {
    static std::vector<std::pair<const Runtime*, Graphics*>> installed;
    return installed;
}

int OnSdlEvent(void* self, SDL_Event* e) {
    if (e->type == SDL_MOUSEWHEEL) {
        float dy = e->wheel.preciseY, dx = e->wheel.preciseX;
        if (e->wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dx = -dx;
            dy = -dy;
        }
        static_cast<Graphics*>(self)->AddScroll({dx, dy});
    }
    return 1;
}

// Vector art is rasterised for the window's height against the 1080 rows it is authored for.
float RasterScaleFor(const Renderer& renderer) { return std::max(renderer.Height() / 1080.0f, 0.25f); }

}  // namespace

Graphics::Graphics(Runtime& runtime, GraphicsOptions options) : runtime_(runtime), options_(std::move(options)) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (options_.Window.Headless) {
        renderer_ = std::make_unique<Renderer>(options_.Window);
    } else {
        // Started here as well as by the renderer (SDL counts), so the display can
        // be asked about before the window opens without starting video twice.
        const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (video) PreferSoftwareRendererWithoutDirectRendering();
        try {
            renderer_ = std::make_unique<Renderer>(options_.Window);
        } catch (...) {
            if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw;
        }
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    textures_ = std::make_unique<TextureCache>(*renderer_, runtime.GetAssets().Root());
    // Set before the first picture loads, so none is rasterised at a size it is never drawn at.
    textures_->SetRasterScale(RasterScaleFor(*renderer_));
    fonts_ = std::make_unique<FontLibrary>(runtime.GetAssets().Root());
    fonts_->SetDefaultFamily(options_.DefaultFont);
    layouts_ = std::make_unique<TextLayoutCache>(*fonts_);
    loader_ = std::make_unique<TextureLoader>(*renderer_);
    Installed().emplace_back(&runtime_, this);
    // A scene's pictures are decoded while it loads (behind a loading screen,
    // for one) rather than on its first frame.
    runtime_.Scenes().SetPicturesHook([this](const std::vector<std::string>& pictures) {
        for (auto& p : pictures) textures_->Prefetch(p);
    });
    beforeHook_ = runtime_.AddFrameHook(FramePhase::BeforeUpdate, [this] { BeginFrame(); });
    renderHook_ = runtime_.AddFrameHook(FramePhase::Render, [this] { DrawFrame(); });
    if (!renderer_->Headless()) SDL_AddEventWatch(OnSdlEvent, this);
    if (auto* sdl = dynamic_cast<SdlDisplay*>(&runtime_.GetDisplay())) sdl->Attach(renderer_.get());
}

Graphics::~Graphics() {
    if (auto* sdl = dynamic_cast<SdlDisplay*>(&runtime_.GetDisplay())) sdl->Attach(nullptr);
    if (!renderer_->Headless()) SDL_DelEventWatch(OnSdlEvent, this);
    runtime_.Scenes().SetPicturesHook(nullptr);
    runtime_.RemoveFrameHook(beforeHook_);
    runtime_.RemoveFrameHook(renderHook_);
    auto& all = Installed();
    all.erase(std::remove_if(all.begin(), all.end(), [this](auto& p) { return p.second == this; }), all.end());
}

Graphics* Graphics::For(const Runtime& runtime) {
    for (auto& [r, g] : Installed())
        if (r == &runtime) return g;
    return nullptr;
}

Vec2 Graphics::ScreenSize() const {
    return {static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())};
}

Vec2 Graphics::InputToPixels(Vec2 p) const { return p * renderer_->PixelScale(); }

void Graphics::BeginFrame() {
    scroll_ = pendingScroll_;
    pendingScroll_ = {};
    loader_->Update();
    textures_->Update();
    // Desktop conventions for full screen: F11, or Alt with Return.
    const Input& input = runtime_.GetInput();
    bool alt = input.GetKey(Key::LeftAlt) || input.GetKey(Key::RightAlt);
    if (input.GetKeyDown(Key::F11) || (alt && (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::KeypadEnter)))) {
        Display& display = runtime_.GetDisplay();
        display.SetFullScreen(!display.FullScreen());
    }
    // Keep vector art sharp at the window's current size.
    textures_->SetRasterScale(RasterScaleFor(*renderer_));
}

void Graphics::DrawFrame() {
    Camera* camera = Camera::Main(runtime_);
    renderer_->BeginFrame(camera ? camera->Background : options_.Background);
    if (camera) DrawSprites(*this, *camera);
    DrawInterface(*this);
    renderer_->EndFrame();
}

}  // namespace engine
