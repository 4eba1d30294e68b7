#pragma once
// Things an interface layer draws: solid or pictured rectangles (Image, with
// nine-slice borders for bubbles and buttons), textures (RawImage) and text.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/geometry.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/watched.h"

#include <memory>
#include <string>

namespace engine {

class Graphics;
class Renderer;
class RectTransform;

struct UiDrawContext {
    Graphics& Gfx;
    float Scale;  // pixels per canvas unit
    float Alpha;  // the groups' opacity
    Rect Screen;  // the element's rectangle in pixels
};

class Graphic : public Component {
public:
    Color Colour{1, 1, 1, 1};
    // Takes part in pointer hit-testing.
    Watched<bool> RaycastTarget = true;

    // Set by a selectable's colour transition; multiplies Colour.
    Color TransitionTint{1, 1, 1, 1};

    RectTransform* GetRect() const;
    // The natural size of the content in canvas units (0: none).
    virtual Vec2 PreferredSize(float widthLimit) { return {0, 0}; }
    virtual void Draw(UiDrawContext& ctx) = 0;

protected:
    Graphics* Gfx() const;
    Color DrawColour(const UiDrawContext& ctx) const;
    // A picture the pointer passes through and no layout measures (a blinking
    // mark) changes only what is drawn when it is switched on or off.
    bool SwitchReachesLayoutOrHits() const override;
};

// A rectangle in a colour, or a picture by asset path tinted by that colour.
// With borders it is drawn nine-sliced: borders are in the picture's own units
// and drawn at BorderScale canvas units per picture unit.
class Image : public Graphic {
public:
    Watched<std::string> Sprite;  // asset path, e.g. "art/ui/Bubble"; empty: a plain rectangle
    Borders Border;
    float BorderScale = 1.0f;
    bool FillCenter = true;
    bool PreserveAspect = false;

    // The picture shown (loaded on first use from Sprite), or null.
    TextureRef Picture();
    // Shows a picture by path (loaded at once when graphics are installed).
    void SetSprite(std::string path);
    // The name the picture was loaded under: its asset path, or its file name.
    std::string PictureName() const { return Sprite; }

    Vec2 PreferredSize(float widthLimit) override;
    void Draw(UiDrawContext& ctx) override;

private:
    TextureRef texture_;
    std::string loaded_;
};

// A texture given in code (a screenshot preview) or by asset path.
class RawImage : public Graphic {
public:
    Watched<std::string> TexturePath;
    engine::Rect UvRect{0, 0, 1, 1};

    const TextureRef& Texture();
    void SetTexture(TextureRef texture);

    Vec2 PreferredSize(float widthLimit) override;
    void Draw(UiDrawContext& ctx) override;

private:
    TextureRef texture_;
    std::string loaded_;
};

enum class TextAnchor : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    // Watched where the text's size depends on them.
    Watched<std::string> Content;
    Watched<std::string> Font;        // family asset path; empty: the default font
    Watched<float> FontSize = 24.0f;  // canvas units
    TextAnchor Alignment = TextAnchor::UpperLeft;
    Watched<bool> Wrap = true;
    Watched<bool> RichText = true;
    Watched<bool> Bold = false;
    Watched<bool> Italic = false;
    Watched<float> LineSpacing = 1.0f;
    // How many characters (tags not counted) are shown; negative: all.
    int VisibleCharacters = -1;

    const std::string& GetText() const { return Content; }
    void SetText(std::string text) { Content = std::move(text); }

    // The text laid out in the element's rectangle at the current scale; null
    // without graphics.
    std::shared_ptr<const TextLayout> Layout();
    // Characters the text shows in all (tags not counted).
    int CharacterCount();

    Vec2 PreferredSize(float widthLimit) override;
    void Draw(UiDrawContext& ctx) override;

private:
    TextStyle StyleAt(float scale) const;
    // Fills `s` in place: assigning into a style kept between frames reuses its memory.
    void FillStyle(float scale, TextStyle& s) const;
    std::shared_ptr<const TextLayout> LayoutAt(float scale, float boxW, float boxH);

    std::shared_ptr<const TextLayout> layout_;
    Rect plate_{};  // the high-contrast plate behind the laid-out text, relative to its box
    std::string laidOutText_;
    TextStyle laidOutStyle_;
    TextStyle wantedStyle_;  // scratch for the per-frame comparison
    Vec2 laidOutBox_{};
    TextureRef texture_;
    int textureVisible_ = -2;
    SurfacePtr typed_;  // the picture of a partly shown text, grown as characters appear
};

}  // namespace engine
