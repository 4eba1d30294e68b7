#pragma once
// The scene camera: sized to the screen's aspect so screens up to 16:10 see the
// whole view and wider ones a shorter view; the character camera also keeps the
// view's lower edge (where the figures stand) at the bottom of the screen.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace Larkspur::Moonhollow {

class CameraController : public engine::Component {
public:
    static constexpr float WIDE = 1.6f;
    static constexpr float DEFAULT_FOV = 7.0f;

    // The view's half-height for a screen of that aspect ratio.
    static float HalfHeightFor(float aspect);
    void UpdateFieldOfView();

protected:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Camera* camera();
    engine::Handle<engine::Camera> cam;
};

class CharacterCameraController : public CameraController {
public:
    void UpdatePosition();

protected:
    void OnLateUpdate() override;
};

}  // namespace Larkspur::Moonhollow
