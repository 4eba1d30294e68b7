#include "engine/graphics.h"

#include "engine/display.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_ui.h"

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

// Vector art is rasterised for the window's height against the 1080 rows it is authored for.
float RasterScaleFor(const Renderer& renderer) { return std::max(renderer.Height() / 1080.0f, 0.25f); }

}  // namespace

Graphics::Graphics(Runtime& runtime, GraphicsOptions options) : runtime_(runtime), options_(std::move(options)) {
    renderer_ = std::make_unique<Renderer>(options_.Window);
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
    renderHook_ = runtime_.AddFrameHook(FramePhase::Render, [this] {
        if (drawing_) DrawFrame();
    });
    runtime_.GetDisplay().AttachRenderer(renderer_.get());
}

Graphics::~Graphics() {
    runtime_.GetDisplay().AttachRenderer(nullptr);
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
    const PixelRect area = renderer_->Viewport();  // one look at the window's size, not two
    return {static_cast<float>(area.W), static_cast<float>(area.H)};
}

void Graphics::SetTextLook(TextLook look) {
    if (look == textLook_) return;
    textLook_ = std::move(look);
    InterfaceChanged();  // every text's size may be another
}

Vec2 Graphics::InputToPixels(Vec2 p) const { return renderer_->WindowToPixels(p); }

Vec2 Graphics::PixelsToInput(Vec2 p) const { return renderer_->PixelsToWindow(p); }

void Graphics::BeginFrame() {
    scroll_ = pendingScroll_ + runtime_.GetInput().ScrollDelta();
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

const std::vector<SpriteRenderer*>& Graphics::SpritesOfActiveObjects() {
    // Any sprite made, destroyed, moved, activated or deactivated changes the version.
    if (const std::uint64_t now = GameObject::HierarchyVersion(); now != spritesVersion_) {
        sprites_ = runtime_.Scenes().FindAllActive<SpriteRenderer>();
        spritesVersion_ = now;
    }
    return sprites_;
}

void Graphics::DrawFrame() {
    Camera* camera = Camera::Main(runtime_);
    renderer_->BeginFrame(camera ? camera->Background : options_.Background);
    if (camera) DrawSprites(*this, *camera);
    DrawInterface(*this);
    renderer_->EndFrame();
}

}  // namespace engine
