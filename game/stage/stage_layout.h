#pragma once
// Where the figures stand: the actors on stage share the width of the view,
// centred, in the order of the scene, so whoever the story brings on finds a
// place without the room saying where. Figures already standing glide to their
// new places; one coming on appears at its place at once.
#include "engine/component.h"
#include "engine/math.h"

#include <unordered_set>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Larkspur::Moonhollow {

class StageLayout : public engine::Component {
public:
    float width = 15.0f;      // world units shared by the figures
    float maxSpacing = 4.6f;  // between neighbours when few stand
    float glideRate = 10.0f;  // per second

    // The centre of figure `index` of `count` on stage.
    static float PlaceOf(int index, int count, float width, float maxSpacing);

protected:
    void OnLateUpdate() override;

private:
    // The figures on stage last frame: any other one is coming on.
    std::unordered_set<const void*> lastShown_;
};

// Keeps an interface element (a character's speech bubble) over a point of the
// world: its target's position plus an offset, seen through the main camera,
// and inside the screen. On a holder of bubbles it places each bubble under
// it on its own: its pivot over the point, then moved only as far as it must
// to stay inside the screen (their own horizontal offsets are its to set).
// Bubbles with a mirrored form (BubbleFacing) take it while the point is in
// the left half of the screen.
class SpeechAnchor : public engine::Component {
public:
    engine::Vec2 offset{0.0f, 6.0f};
    float margin = 8.0f;  // canvas units kept clear of the screen's sides

protected:
    void OnLateUpdate() override;

private:
    std::vector<engine::RectTransform*> bubbles_;  // kept between frames so placing allocates nothing
};

}  // namespace Larkspur::Moonhollow
