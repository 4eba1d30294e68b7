#pragma once
// What the fader and the loading screen look like: the scene-flow components
// keep only their state (opacity, label text); these copy it onto interface
// widgets every frame so the overlays are seen.
#include "engine/component.h"
#include "engine/handle.h"
#include "scenes/loading_text.h"
#include "scenes/scene_fader.h"

namespace Larkspur::SceneControl {

// Sits on an object with a CanvasGroup (over a full-screen picture) and gives it the fader's opacity.
class FaderOverlay : public engine::Component {
public:
    engine::Handle<SceneFader> fader;

protected:
    void OnLateUpdate() override;
};

}  // namespace Larkspur::SceneControl

namespace Larkspur::LoadingScene {

// Sits on an object with a Text and a LoadingText and shows the label's current text.
class LoadingLabel : public engine::Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace Larkspur::LoadingScene
