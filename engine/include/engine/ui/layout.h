#pragma once
// Automatic layout. A layout group places its active children in a row or a
// column inside its padding, with spacing between them and the block aligned as
// ChildAlignment says (the nine TextAnchor positions). Children keep their own
// size unless the group controls it; a LayoutElement gives a preferred size.
// A ContentSizeFitter sizes its element to its content (text, or a group's
// children), e.g. speech bubbles that grow with their line.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/graphic.h"
#include "engine/watched.h"

namespace engine {

class RectTransform;

struct Padding {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
public:
    // Watched, as every input of the layout is: the pass runs again when one changes.
    Watched<Padding> Pad;
    Watched<float> Spacing = 0.0f;
    Watched<TextAnchor> ChildAlignment = TextAnchor::UpperLeft;
    Watched<bool> ChildControlWidth = false;
    Watched<bool> ChildControlHeight = false;
    Watched<bool> ChildForceExpandWidth = false;
    Watched<bool> ChildForceExpandHeight = false;

    // Places the children inside this element's current rectangle.
    void Apply();
    // The size the children need, padding included (canvas units).
    Vec2 PreferredSize();

protected:
    virtual bool IsVertical() const = 0;
};

class VerticalLayoutGroup : public LayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

class LayoutElement : public Component {
public:
    Watched<float> PreferredWidth = -1.0f;  // negative: not set
    Watched<float> PreferredHeight = -1.0f;
    Watched<bool> IgnoreLayout = false;
};

enum class FitMode : int { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    Watched<FitMode> HorizontalFit = FitMode::Unconstrained;
    Watched<FitMode> VerticalFit = FitMode::Unconstrained;

    void Apply();
};

// The preferred size of an element: a LayoutElement's, a layout group's, its
// graphic's content, or its current size, in that order. Text wraps at
// widthLimit (canvas units; 0: no limit).
Vec2 PreferredSizeOf(RectTransform& element, float widthLimit);

}  // namespace engine
