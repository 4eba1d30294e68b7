#pragma once
// The scene's own pictures: sprites placed in world units, seen through an
// orthographic camera, and animation state machines driven by named triggers.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Graphics;

// Looks at the world: its object's position is the centre of the view, and the
// view is 2 * OrthographicSize world units high (as wide as the screen's aspect
// makes it). The main camera is the first active one tagged "MainCamera", or
// else the first active one.
class Camera : public Component {
public:
    float OrthographicSize = 5.0f;  // half of the view's height, world units
    Color Background{0, 0, 0, 1};

    static Camera* Main(const Runtime& runtime);

    // Screen size in pixels the conversions use (the drawing surface, or the display).
    Vec2 ScreenSize() const;
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
};

// A picture at its object's position, scaled by the object's scale, drawn
// PixelsPerUnit picture pixels per world unit around Pivot. Switched off by
// disabling the component. Higher SortingOrder draws later (on top); equal ones
// draw by z, farther (larger z) first.
class SpriteRenderer : public Component {
public:
    std::string Sprite;  // asset path
    Color Colour{1, 1, 1, 1};
    int SortingOrder = 0;
    float PixelsPerUnit = 100.0f;
    Vec2 Pivot{0.5f, 0.5f};
    bool FlipX = false;
    bool FlipY = false;

    void SetSprite(std::string path) { Sprite = std::move(path); }
    float Opacity() const { return Colour.A; }
    void SetOpacity(float a) { Colour.A = a; }
    // The picture shown, loaded on first use; null without graphics or picture.
    TextureRef Picture();
    // World-space bounds (X, Y of the lower-left corner, W, H).
    Rect WorldBounds();

    void Draw(Graphics& gfx, const Camera& camera);

private:
    TextureRef texture_;
    std::string loaded_;
};

// Draws every enabled sprite in the loaded scenes through the camera.
void DrawSprites(Graphics& gfx, const Camera& camera);

// An animation state machine, described by a data file (Controller, an asset
// path to JSON):
//
//   { "default": "neutral",
//     "states": {
//       "neutral": { "sprite": "Characters/Osric/neutral" },
//       "wave":    { "frames": ["Characters/Osric/wave1", "Characters/Osric/wave2"],
//                    "fps": 8, "loop": false, "next": "neutral" } },
//     "transitions": [ { "trigger": "happy", "to": "happy" },
//                      { "from": "wave", "trigger": "stop", "to": "neutral" } ] }
//
// A transition without "from" applies in every state. SetTrigger takes the
// first transition for the current state with that trigger; a trigger with none
// does nothing. States show their pictures on the SpriteRenderer of the same
// object; a non-looping sequence moves to "next" (if given) when it ends.
class Animator : public Component {
public:
    std::string Controller;

    struct State {
        std::vector<std::string> Frames;
        float Fps = 8.0f;
        bool Loop = true;
        std::string Next{};  // the state that follows a non-looping one; none when empty
    };
    struct Transition {
        std::string From;  // empty: any state
        std::string Trigger;
        std::string To;
    };

    void SetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return current_; }
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    // Replaces the machine (tests, code-built animations).
    void SetMachine(std::map<std::string, State> states, std::vector<Transition> transitions, std::string initial);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Enter(const std::string& state);
    void Show();

    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    float time_ = 0.0f;
    size_t frame_ = 0;
};

}  // namespace engine
