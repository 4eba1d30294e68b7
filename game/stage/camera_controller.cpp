/*
 * Resizes an orthographic camera in every late update from its screen's aspect; the character
 * variant then shifts it vertically by the size just set, so the sizing has to run first.
 */
#include "stage/camera_controller.h"

#include "engine/fields.h"

namespace Larkspur::Moonhollow {

float CameraController::HalfHeightFor(float aspect) {
    // An aspect of 2.0 gives 1.6 / (5.6 / 3) * 7 = 6; at exactly 1.6 the formula would give 7, so
    // the height doesn't jump at the threshold.
    if (aspect > WIDE) return WIDE / ((2.0f * aspect + WIDE) / 3.0f) * DEFAULT_FOV;
    return DEFAULT_FOV;
}

void CameraController::OnStart() { cam = GetComponent<engine::Camera>(); }

engine::Camera* CameraController::camera() {
    if (!cam) cam = GetComponent<engine::Camera>();
    return cam.Get();
}

void CameraController::UpdateFieldOfView() {
    auto* c = camera();
    if (!c) return;
    const engine::Vec2 screen = c->ScreenSize();
    if (screen.X <= 0 || screen.Y <= 0) return;
    c->OrthographicSize = HalfHeightFor(screen.X / screen.Y);
}

void CameraController::OnLateUpdate() { UpdateFieldOfView(); }

void CharacterCameraController::UpdatePosition() {
    auto* c = camera();
    if (!c) return;
    // A half-height of 6 puts the centre at -1, so the lower edge stays at -1 - 6 = -7.
    c->GetTransform().SetPosition({0.0f, c->OrthographicSize - DEFAULT_FOV, -10.0f});
}

void CharacterCameraController::OnLateUpdate() {
    UpdateFieldOfView();
    UpdatePosition();
}

namespace {
const bool REGISTERED = [] {
    engine::RegisterComponent<CameraController>("CameraController");
    engine::RegisterComponent<CharacterCameraController>("CharacterCameraController");
    return true;
}();
}  // namespace

}  // namespace Larkspur::Moonhollow
