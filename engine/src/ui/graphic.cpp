#include "engine/ui/graphic.h"

#include "engine/graphics.h"
#include "engine/render/rich_text.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Replaces a texture's pixels with a same-sized ARGB image; false when the two do not match.
// Copies the pixels within `area` of an image the texture's size into it.
bool UpdateTexture(Texture& texture, SDL_Surface* pixels, const PixelRect& area) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (!texture.Handle() || SDL_QueryTexture(texture.Handle(), &format, nullptr, &w, &h) != 0) return false;
    if (format != pixels->format->format || w != pixels->w || h != pixels->h) return false;
    const PixelRect part = area.Intersect({0, 0, w, h});
    if (part.Empty()) return true;  // nothing new to show
    const SDL_Rect r{part.X, part.Y, part.W, part.H};
    const auto* start =
        static_cast<const Uint8*>(pixels->pixels) + part.Y * pixels->pitch + part.X * pixels->format->BytesPerPixel;
    if (SDL_UpdateTexture(texture.Handle(), &r, start, pixels->pitch) != 0) return false;
    texture.PixelsChanged(part);
    return true;
}

}  // namespace

RectTransform* Graphic::GetRect() const { return GetComponent<RectTransform>(); }

Graphics* Graphic::Gfx() const { return Graphics::For(GetRuntime()); }

bool Graphic::SwitchReachesLayoutOrHits() const {
    if (RaycastTarget) return true;
    // Layout reads a graphic only to measure its element: for the element's own
    // size fitter, or for a layout group above that does not ignore the element.
    const GameObject& o = Object();
    if (o.GetComponent<ContentSizeFitter>()) return true;
    const GameObject* parent = o.Parent();
    if (!parent || !parent->GetComponent<LayoutGroup>()) return false;
    const auto* element = o.GetComponent<LayoutElement>();
    return !(element && element->Enabled() && element->IgnoreLayout);
}

Color Graphic::DrawColour(const UiDrawContext& ctx) const {
    Color c = Multiply(Colour, TransitionTint);
    c.A *= ctx.Alpha;
    return c;
}

// --- Image -------------------------------------------------------------------

TextureRef Image::Picture() {
    if (loaded_ != Sprite) {
        loaded_ = Sprite;
        texture_ = nullptr;
        if (!Sprite().empty())
            if (Graphics* g = Gfx()) texture_ = g->Textures().Get(Sprite());
    }
    return texture_;
}

void Image::SetSprite(std::string path) {
    Sprite = std::move(path);
    Picture();
}

Vec2 Image::PreferredSize(float) {
    TextureRef t = Picture();
    return t ? Vec2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} : Vec2{0, 0};
}

void Image::Draw(UiDrawContext& ctx) {
    RectTransform* rt = GetRect();
    if (!rt) return;
    engine::Rect r = ctx.Screen;
    Color c = DrawColour(ctx);
    if (c.A <= 0.0f) return;
    Renderer& out = ctx.Gfx.GetRenderer();
    TextureRef t = Picture();
    if (!t) {
        // No picture named: a plain rectangle. A missing picture draws nothing.
        if (Sprite().empty()) out.FillRect(r, c);
        return;
    }
    if (Border.Any()) {
        out.DrawNineSlice(*t, r, Border, BorderScale * ctx.Scale, c, FillCenter);
        return;
    }
    if (PreserveAspect && t->Width() > 0 && t->Height() > 0) {
        float aspect = static_cast<float>(t->Width()) / static_cast<float>(t->Height());
        float w = r.W, h = r.H;
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
        r = {r.X + (r.W - w) * rt->Pivot().X, r.Y + (r.H - h) * (1.0f - rt->Pivot().Y), w, h};
    }
    out.DrawTexture(*t, r, c);
}

// --- RawImage ----------------------------------------------------------------

const TextureRef& RawImage::Texture() {
    if (loaded_ != TexturePath) {
        loaded_ = TexturePath;
        if (!TexturePath().empty())
            if (Graphics* g = Gfx()) texture_ = g->Textures().Get(TexturePath());
    }
    return texture_;
}

void RawImage::SetTexture(TextureRef texture) {
    if (texture != texture_) InterfaceChanged();  // its size may be another
    texture_ = std::move(texture);
    loaded_ = TexturePath;  // the texture given wins over the path until the path changes
}

Vec2 RawImage::PreferredSize(float) {
    const TextureRef& t = Texture();
    return t ? Vec2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} : Vec2{0, 0};
}

void RawImage::Draw(UiDrawContext& ctx) {
    RectTransform* rt = GetRect();
    const TextureRef& t = Texture();
    if (!rt || !t) return;
    engine::Rect src{UvRect.X * t->PixelWidth(), (1.0f - UvRect.Y - UvRect.H) * t->PixelHeight(),
                     UvRect.W * t->PixelWidth(), UvRect.H * t->PixelHeight()};
    bool whole = UvRect == engine::Rect{0, 0, 1, 1};
    ctx.Gfx.GetRenderer().DrawTexture(*t, ctx.Screen, DrawColour(ctx), whole ? nullptr : &src);
}

// --- Text --------------------------------------------------------------------

TextStyle Text::StyleAt(float scale) const {
    TextStyle s;
    FillStyle(scale, s);
    return s;
}

void Text::FillStyle(float scale, TextStyle& s) const {
    const Graphics* g = Gfx();
    const TextLook* look = g && !g->GetTextLook().Neutral() ? &g->GetTextLook() : nullptr;
    s.Family = look && !look->Family.empty() ? look->Family : Font();
    s.Size = std::max(1.0f, std::round(FontSize * scale * (look ? look->Scale : 1.0f)));
    s.Colour = look && look->HighContrast ? HighContrastInk(Colour) : Colour;
    s.Bold = Bold;
    s.Italic = Italic;
    int a = std::clamp(static_cast<int>(Alignment), 0, 8);
    s.Horizontal = static_cast<HorizontalAlign>(a % 3);
    s.Vertical = static_cast<VerticalAlign>(a / 3);
    s.Wrap = Wrap;
    s.RichText = RichText;
    s.LineSpacing = LineSpacing;
    s.TagSizeScale = scale;
}

std::shared_ptr<const TextLayout> Text::LayoutAt(float scale, float boxW, float boxH) {
    boxW = std::round(boxW);
    boxH = std::round(boxH);
    FillStyle(scale, wantedStyle_);
    // Most frames nothing changed: no need to look the layout up again.
    if (layout_ && laidOutText_ == Content && laidOutStyle_ == wantedStyle_ && laidOutBox_ == Vec2{boxW, boxH})
        return layout_;
    Graphics* g = Gfx();
    if (!g) return nullptr;
    // Under the player's look a text grows only as far as its box allows; another
    // family may be wider, so it may also give back a little of the authored size.
    const TextLook& look = g->GetTextLook();
    const float least = std::round(FontSize * scale) * (look.Family.empty() ? 1.0f : 0.8f);
    auto layout = look.Neutral() ? g->Layouts().Get(Content(), wantedStyle_, boxW, boxH)
                                 : LayOutWithinBox(g->Layouts(), Content(), wantedStyle_, least, boxW, boxH);
    laidOutText_ = Content;
    laidOutStyle_ = wantedStyle_;
    laidOutBox_ = {boxW, boxH};
    if (layout != layout_) {
        layout_ = layout;
        texture_ = nullptr;
        typed_.reset();
        plate_ = {};
    }
    return layout_;
}

std::shared_ptr<const TextLayout> Text::Layout() {
    RectTransform* rt = GetRect();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    engine::Rect r = rt ? rt->ScreenRect() : engine::Rect{};
    return LayoutAt(scale, r.W, r.H);
}

int Text::CharacterCount() {
    auto l = Layout();
    return l ? l->CharCount : static_cast<int>(CountUtf8(RichText ? StripRichText(Content()) : Content()));
}

Vec2 Text::PreferredSize(float widthLimit) {
    RectTransform* rt = GetRect();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    Graphics* g = Gfx();
    if (!g) return {0, 0};
    float limit = Wrap && widthLimit > 0 ? widthLimit * scale : 0.0f;
    TextStyle style = StyleAt(scale);
    style.Horizontal = HorizontalAlign::Left;
    style.Vertical = VerticalAlign::Top;
    auto layout = g->Layouts().Get(Content(), style, std::round(limit), 0);
    return {std::ceil(layout->Width) / scale + 1.0f / scale, std::ceil(layout->Height) / scale};
}

void Text::Draw(UiDrawContext& ctx) {
    if (Content().empty()) return;
    engine::Rect r = ctx.Screen;
    // Whole pixels keep glyphs crisp.
    r.X = std::round(r.X);
    r.Y = std::round(r.Y);
    auto layout = LayoutAt(ctx.Scale, r.W, r.H);
    if (!layout) return;
    int visible = VisibleCharacters < 0 || VisibleCharacters >= layout->CharCount ? -1 : VisibleCharacters;
    if (!texture_ || textureVisible_ != visible) {
        // A line being typed adds its new characters to the picture it has, in place.
        PixelRect revealed;
        const bool grown = texture_ && typed_ && textureVisible_ >= 0 && (visible < 0 || visible > textureVisible_) &&
                           RevealTextSurface(typed_.get(), *layout, textureVisible_, visible, &revealed) &&
                           UpdateTexture(*texture_, typed_.get(), revealed);
        if (!grown) {
            typed_ = RasterizeTextSurface(*layout, visible);
            texture_ = typed_ ? ctx.Gfx.GetRenderer().CreateTexture(typed_.get(), "text") : nullptr;
        }
        // Fully shown text keeps no CPU copy.
        if (visible < 0) typed_.reset();
        textureVisible_ = visible;
    }
    if (!texture_) return;
    Color tint = TransitionTint;
    tint.A *= ctx.Alpha;
    if (ctx.Gfx.GetTextLook().HighContrast && tint.A > 0.0f) {
        if (plate_.W <= 0) plate_ = layout->Bounds();
        // A solid plate a little larger than the ink, so no picture behind shows through the letters.
        const float pad = std::round(0.25f * FontSize * ctx.Scale);
        Color plate = HighContrastPlate(HighContrastInk(Colour));
        plate.A *= tint.A;
        ctx.Gfx.GetRenderer().FillRect(
            {r.X + plate_.X - pad, r.Y + plate_.Y - pad * 0.5f, plate_.W + 2 * pad, plate_.H + pad}, plate);
    }
    ctx.Gfx.GetRenderer().DrawTexture(
        *texture_, {r.X, r.Y, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())}, tint);
}

}  // namespace engine
