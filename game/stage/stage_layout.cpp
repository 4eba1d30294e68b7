#include "stage/stage_layout.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "stage/actor.h"
#include "stage/bubble_facing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Larkspur::Moonhollow {

float StageLayout::PlaceOf(int index, int count, float width, float maxSpacing) {
    if (count <= 1) return 0.0f;
    const float spacing = std::min(maxSpacing, width / float(count - 1));
    return (float(index) - float(count - 1) * 0.5f) * spacing;
}

void StageLayout::OnLateUpdate() {
    std::vector<Actor*> shown;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        auto& child = Object().Child(i);
        if (!child.ActiveInHierarchy()) continue;
        auto* actor = child.GetComponent<Actor>();
        if (actor && actor->IsShown()) shown.push_back(actor);
    }
    const float blend = 1.0f - std::exp(-glideRate * GetTime().DeltaTime());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto& transform = shown[i]->GetTransform();
        auto at = transform.LocalPosition();
        const float target = PlaceOf(int(i), int(shown.size()), width, maxSpacing);
        const bool arriving = !lastShown_.contains(shown[i]);
        at.X = arriving ? target : at.X + (target - at.X) * blend;
        transform.SetLocalPosition(at);
    }
    lastShown_.clear();
    lastShown_.insert(shown.begin(), shown.end());
}

void SpeechAnchor::OnLateUpdate() {
    auto* rt = GetComponent<engine::RectTransform>();
    auto* parent = Object().Parent();
    const auto* camera = engine::Camera::Main(GetRuntime());
    if (!rt || !parent || !camera) return;
    const auto world = parent->GetTransform().Position();
    const auto screen = camera->WorldToScreen({world.X + offset.X, world.Y + offset.Y});
    auto point = rt->ScreenToCanvas(screen);
    const auto area = rt->ParentRect();
    auto& bubbles = bubbles_;
    bubbles.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* child = Object().Child(i).GetComponent<engine::RectTransform>()) bubbles.push_back(child);
    if (bubbles.empty()) {
        // The element is the bubble: its own width around its pivot stays inside the screen.
        const auto size = rt->Size();
        const float lo = area.X + margin + size.X * rt->Pivot().X;
        const float hi = area.X + area.W - margin - size.X * (1.0f - rt->Pivot().X);
        if (lo <= hi) point.X = std::clamp(point.X, lo, hi);
    }
    rt->AnchorMin = rt->AnchorMax = {0.0f, 0.0f};
    rt->AnchoredPosition = {point.X - area.X, point.Y - area.Y};
    // A holder of bubbles of different widths and pointers: each bubble puts its
    // pivot (where its picture's pointer is) over the speaker and only then moves
    // as far as it must to stay inside the screen, so a wide bubble near a side
    // neither runs off nor drags a narrow one away from its speaker.
    // A speaker in the left half gets the mirrored bubbles, which reach right
    // from their pointer, so the pointer stays over them near the left side.
    const bool speakerOnLeft = point.X < area.X + area.W * 0.5f - 0.5f;  // one in the middle keeps its form
    for (auto* bubble : bubbles) {
        if (auto* facing = bubble->GetComponent<BubbleFacing>()) facing->Face(speakerOnLeft);
        bubble->AnchoredPosition.Edit()->X = 0.0f;
        const auto r = bubble->CanvasRect();
        float left = point.X - bubble->Pivot().X * r.W;
        const float lo = area.X + margin, hi = area.X + area.W - margin - r.W;
        left = lo <= hi ? std::clamp(left, lo, hi) : lo;
        bubble->AnchoredPosition.Edit()->X = left - r.X;
    }
}

namespace {
const bool REGISTERED = [] {
    engine::RegisterComponent<StageLayout>("StageLayout")
        .Field("width", &StageLayout::width)
        .Field("maxSpacing", &StageLayout::maxSpacing)
        .Field("glideRate", &StageLayout::glideRate);
    engine::RegisterComponent<SpeechAnchor>("SpeechAnchor")
        .Field("offset", &SpeechAnchor::offset)
        .Field("margin", &SpeechAnchor::margin);
    return true;
}();
}  // namespace

}  // namespace Larkspur::Moonhollow
