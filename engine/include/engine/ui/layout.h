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

namespace engine {

class RectTransform;

struct Padding {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding Pad;
    float Spacing = 0.0f;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;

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
    float PreferredWidth = -1.0f;  // negative: not set
    float PreferredHeight = -1.0f;
    bool IgnoreLayout = false;
};

enum class FitMode : int { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void Apply();
};

// The preferred size of an element: a LayoutElement's, a layout group's, its
// graphic's content, or its current size, in that order. Text wraps at
// widthLimit (canvas units; 0: no limit).
Vec2 PreferredSizeOf(RectTransform& element, float widthLimit);

}  // namespace engine
