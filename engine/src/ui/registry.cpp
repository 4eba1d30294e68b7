// Scene-file names and fields of the drawing, interface, sprite and sound components.
#include "engine/audio/audio_source.h"
#include "engine/fields.h"
#include "engine/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace engine {

namespace {

// Accepts exactly four numbers; another length or a non-number throws, with the expected shape in
// the message. The codecs assign their target only after this returns, so a failed read leaves the
// old value in place.
std::array<float, 4> ReadFour(const nlohmann::json& in, std::string_view what) {
    if (!in.is_array() || in.size() != 4) throw FieldValueError(std::string("expected ") + std::string(what));
    std::array<float, 4> v{};
    for (size_t i = 0; i < 4; ++i) {
        if (!in[i].is_number()) throw FieldValueError(std::string("expected ") + std::string(what));
        v[i] = in[i].get<float>();
    }
    return v;
}

// The position in this list is the enum value, so MiddleCenter has to be 4. Three names make a
// row, the grid that AlignFraction in the layout code splits with i / 3 and i % 3; the order here,
// the enum and that function have to change together.
constexpr std::array<std::string_view, 9> ANCHOR_NAMES = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

// Borders and padding: [left, right, top, bottom]; a rectangle: [x, y, w, h].
template <>
struct FieldCodec<Borders> {
    // Reading fills Borders by position while Write goes by member name, so the two agree only as
    // long as the struct keeps the order left, right, top, bottom.
    static void Read(const nlohmann::json& in, Borders& out, FieldReadContext&) {
        auto v = ReadFour(in, "[left, right, top, bottom]");
        out = {v[0], v[1], v[2], v[3]};
    }
    // A braced list of plain numbers becomes a JSON array, the shape that ReadFour takes back.
    static void Write(const Borders& in, nlohmann::json& out, FieldWriteContext&) {
        out = {in.Left, in.Right, in.Top, in.Bottom};
    }
};

template <>
struct FieldCodec<Padding> {
    static void Read(const nlohmann::json& in, Padding& out, FieldReadContext&) {
        auto v = ReadFour(in, "[left, right, top, bottom]");
        // Padding is kept in whole units and the cast cuts towards zero: 7.9 is read as 7 and -2.5
        // as -2.
        out = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
    }
    static void Write(const Padding& in, nlohmann::json& out, FieldWriteContext&) {
        out = {in.Left, in.Right, in.Top, in.Bottom};
    }
};

template <>
struct FieldCodec<Rect> {
    // The last two numbers are a size, not a far corner: [10, 20, 100, 50] ends at x = 110 and y =
    // 70.
    static void Read(const nlohmann::json& in, Rect& out, FieldReadContext&) {
        auto v = ReadFour(in, "[x, y, width, height]");
        out = {v[0], v[1], v[2], v[3]};
    }
    static void Write(const Rect& in, nlohmann::json& out, FieldWriteContext&) { out = {in.X, in.Y, in.W, in.H}; }
};

// Alignment by name ("MiddleCenter") or by number (0..8).
template <>
struct FieldCodec<TextAnchor, void> {
    // Takes an integer in range or an exact, case-sensitive name. The values 9, -1, 4.0 and
    // "middlecenter" all reach the throw at the end, with the target untouched.
    static void Read(const nlohmann::json& in, TextAnchor& out, FieldReadContext&) {
        if (in.is_number_integer() && in.get<int>() >= 0 && in.get<int>() < 9) {
            out = static_cast<TextAnchor>(in.get<int>());
            return;
        }
        if (in.is_string())
            for (size_t i = 0; i < ANCHOR_NAMES.size(); ++i)
                if (ANCHOR_NAMES[i] == in.get<std::string>()) {
                    out = static_cast<TextAnchor>(i);
                    return;
                }
        throw FieldValueError("expected an alignment such as \"MiddleCenter\"");
    }
    // The name is written whichever form was read, so a 4 in a file is saved as MiddleCenter. The
    // value has to be 0 to 8, as it is used directly as an index.
    static void Write(const TextAnchor& in, nlohmann::json& out, FieldWriteContext&) {
        out = std::string(ANCHOR_NAMES[static_cast<size_t>(in)]);
    }
};

namespace {

// A member inherited from a base, as a member of T (what Field expects).
template <class T, class V, class B>
V T::*Own(V B::*member) {
    // The type of &Button::Interactable names the base class that declares the member. Template
    // deduction does not convert it to a member of Button, but this return does, implicitly.
    return member;
}

// Button, Toggle and Slider share these keys, so a field added here appears in all three. The
// builder comes in by reference, which lets the caller go on adding the type's own fields to it.
template <class T>
void SelectableFields(ComponentTypeBuilder<T>& b) {
    b.Field("Interactable", Own<T>(&T::Interactable))
        .Field("TargetGraphic", Own<T>(&T::TargetGraphic))
        .Field("NormalColor", Own<T>(&T::NormalColor))
        .Field("HighlightedColor", Own<T>(&T::HighlightedColor))
        .Field("PressedColor", Own<T>(&T::PressedColor))
        .Field("SelectedColor", Own<T>(&T::SelectedColor))
        .Field("DisabledColor", Own<T>(&T::DisabledColor))
        .Picture("HighlightedSprite", Own<T>(&T::HighlightedSprite))
        .Picture("PressedSprite", Own<T>(&T::PressedSprite))
        .Picture("SelectedSprite", Own<T>(&T::SelectedSprite))
        .Picture("DisabledSprite", Own<T>(&T::DisabledSprite))
        .Field("Navigation", Own<T>(&T::Navigation))
        .Field("SelectOnUp", Own<T>(&T::SelectOnUp))
        .Field("SelectOnDown", Own<T>(&T::SelectOnDown))
        .Field("SelectOnLeft", Own<T>(&T::SelectOnLeft))
        .Field("SelectOnRight", Own<T>(&T::SelectOnRight));
}

// The key is spelled Color and the member Colour; SpriteRenderer below does the same.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& b) {
    b.Field("Color", Own<T>(&T::Colour)).Field("RaycastTarget", Own<T>(&T::RaycastTarget));
}

// Takes a temporary, unlike the two helpers above, because neither group adds keys of its own and
// the result of RegisterComponent can be passed straight in.
template <class T>
void LayoutGroupFields(ComponentTypeBuilder<T>&& b) {
    b.Field("Padding", Own<T>(&T::Pad))
        .Field("Spacing", Own<T>(&T::Spacing))
        .Field("ChildAlignment", Own<T>(&T::ChildAlignment))
        .Field("ChildControlWidth", Own<T>(&T::ChildControlWidth))
        .Field("ChildControlHeight", Own<T>(&T::ChildControlHeight))
        .Field("ChildForceExpandWidth", Own<T>(&T::ChildForceExpandWidth))
        .Field("ChildForceExpandHeight", Own<T>(&T::ChildForceExpandHeight));
}

// The strings are keys in scene files and stand apart from the C++ names they are bound to: a
// member can be renamed freely, while a new key leaves existing files with the old one. The result
// exists so that a constant can be initialised by the call.
bool RegisterAll() {
    // These five values are the whole input of CanvasRectWithin. The finished rectangle is not
    // among the keys, since it also depends on the parents and the screen.
    RegisterComponent<RectTransform>("RectTransform")
        .Field("AnchorMin", &RectTransform::AnchorMin)
        .Field("AnchorMax", &RectTransform::AnchorMax)
        .Field("Pivot", &RectTransform::Pivot)
        .Field("SizeDelta", &RectTransform::SizeDelta)
        .Field("AnchoredPosition", &RectTransform::AnchoredPosition);
    RegisterComponent<Canvas>("Canvas")
        .Field("SortOrder", &Canvas::SortOrder)
        .Field("ReferenceWidth", &Canvas::ReferenceWidth)
        .Field("ReferenceHeight", &Canvas::ReferenceHeight)
        .Field("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight);
    RegisterComponent<CanvasGroup>("CanvasGroup")
        .Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
    // Registered without fields, so a scene can state only that it is there.
    RegisterComponent<RectMask>("RectMask");

    // The builder needs a name here, because both the helper and the calls after it add to the
    // same component type.
    auto image = RegisterComponent<Image>("Image");
    GraphicFields(image);
    image.Picture("Sprite", &Image::Sprite)
        .Field("Border", &Image::Border)
        .Field("BorderScale", &Image::BorderScale)
        .Field("FillCenter", &Image::FillCenter)
        .Field("PreserveAspect", &Image::PreserveAspect);
    auto raw = RegisterComponent<RawImage>("RawImage");
    GraphicFields(raw);
    raw.Picture("Texture", &RawImage::TexturePath).Field("UvRect", &RawImage::UvRect);
    auto text = RegisterComponent<Text>("Text");
    GraphicFields(text);
    // Key and member differ: Text in a file is Content in code, just as the Texture of a RawImage
    // is TexturePath.
    text.Field("Text", &Text::Content)
        .Field("Font", &Text::Font)
        .Field("FontSize", &Text::FontSize)
        .Field("Alignment", &Text::Alignment)
        .Field("Wrap", &Text::Wrap)
        .Field("RichText", &Text::RichText)
        .Field("Bold", &Text::Bold)
        .Field("Italic", &Text::Italic)
        .Field("LineSpacing", &Text::LineSpacing)
        .Field("VisibleCharacters", &Text::VisibleCharacters);

    auto button = RegisterComponent<Button>("Button");
    SelectableFields(button);
    auto toggle = RegisterComponent<Toggle>("Toggle");
    SelectableFields(toggle);
    // IsOn is not bound as a plain member, because the group and the checkmark have to follow the
    // flag; the value goes through a setter of the toggle instead.
    toggle.Field("Group", &Toggle::Group)
        .Field("Checkmark", &Toggle::Checkmark)
        .Property<bool>(
            "IsOn", [](const Toggle& t) { return t.IsOn(); }, [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); });
    RegisterComponent<ToggleGroup>("ToggleGroup").Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff);
    auto slider = RegisterComponent<Slider>("Slider");
    SelectableFields(slider);
    // Slider::OnCreate puts the stored value through Set, which clamps and rounds it without
    // raising OnValueChanged. The limits and WholeNumbers have to be in place by then, or the
    // value is fitted to the wrong range.
    slider.Field("MinValue", &Slider::MinValue)
        .Field("MaxValue", &Slider::MaxValue)
        .Field("WholeNumbers", &Slider::WholeNumbers)
        .Field("Direction", &Slider::Direction)
        .Field("FillRect", &Slider::FillRect)
        .Field("HandleRect", &Slider::HandleRect)
        .Property<float>(
            "Value", [](const Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetStoredValue(v); });
    // Content is the one link that scrolling cannot do without: while it is empty, ScrollBy
    // returns without moving anything.
    RegisterComponent<ScrollRect>("ScrollRect")
        .Field("Content", &ScrollRect::Content)
        .Field("Viewport", &ScrollRect::Viewport)
        .Field("Horizontal", &ScrollRect::Horizontal)
        .Field("Vertical", &ScrollRect::Vertical)
        .Field("ScrollSensitivity", &ScrollRect::ScrollSensitivity);
    LayoutGroupFields(RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup"));
    LayoutGroupFields(RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    // Each size replaces the measured one on its own axis: with 120 for the width and -1 for the
    // height, PreferredSizeOf returns 120 and the height it had measured. A 0 is not "unset"; it
    // makes the preferred size zero.
    RegisterComponent<LayoutElement>("LayoutElement")
        .Field("PreferredWidth", &LayoutElement::PreferredWidth)
        .Field("PreferredHeight", &LayoutElement::PreferredHeight)
        .Field("IgnoreLayout", &LayoutElement::IgnoreLayout);
    // A mode other than PreferredSize leaves the size on that axis as it is.
    RegisterComponent<ContentSizeFitter>("ContentSizeFitter")
        .Field("HorizontalFit", &ContentSizeFitter::HorizontalFit)
        .Field("VerticalFit", &ContentSizeFitter::VerticalFit);
    RegisterComponent<EventSystem>("EventSystem")
        .Field("FirstSelected", &EventSystem::FirstSelected)
        .Field("DragThreshold", &EventSystem::DragThreshold);
    RegisterComponent<PointerArea>("PointerArea")
        .Field("Size", &PointerArea::Size)
        .Field("Offset", &PointerArea::Offset)
        .Field("Radius", &PointerArea::Radius);

    RegisterComponent<Camera>("Camera")
        .Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("Background", &Camera::Background);
    RegisterComponent<SpriteRenderer>("SpriteRenderer")
        .Picture("Sprite", &SpriteRenderer::Sprite)
        .Field("Color", &SpriteRenderer::Colour)
        .Field("SortingOrder", &SpriteRenderer::SortingOrder)
        .Field("PixelsPerUnit", &SpriteRenderer::PixelsPerUnit)
        .Field("Pivot", &SpriteRenderer::Pivot)
        .Field("FlipX", &SpriteRenderer::FlipX)
        .Field("FlipY", &SpriteRenderer::FlipY);
    RegisterComponent<Animator>("Animator").Field("Controller", &Animator::Controller);
    // Volume and Loop are bound to InitialVolume and InitialLoop, and Clip to ClipName, so look
    // for those names in the code.
    RegisterComponent<AudioSource>("AudioSource")
        .Field("Clip", &AudioSource::ClipName)
        .Field("Volume", &AudioSource::InitialVolume)
        .Field("Loop", &AudioSource::InitialLoop)
        .Field("PlayOnAwake", &AudioSource::PlayOnAwake);
    return true;
}

// Initialising this constant runs the registration before main or soon after, with no call from
// elsewhere. The order against globals in other source files is not fixed, so RegisterComponent
// must not depend on one of those being ready. If this file goes into a static library and nothing
// refers to it, a linker may leave it out, and the registrations with it.
const bool REGISTERED = RegisterAll();

}  // namespace

}  // namespace engine
