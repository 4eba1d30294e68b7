#include "reader/help_screen.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "events/story_status.h"
#include "reader/overlay_screen.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow {

namespace {
const auto HELP = Help::RegisterFields(engine::RegisterComponent<Help>("Help").Field("key", &Help::key));
const auto SCREEN = engine::RegisterComponent<HelpScreen>("HelpScreen").Field("back", &HelpScreen::back);
}  // namespace

bool Help::Open() {
    auto* controller = SceneControl::SceneController::Instance();
    if (open_ || !controller || controller->IsSwitching() || StoryStatus::Current().Skipping) return false;
    open_ = true;
    const auto& status = StoryStatus::Current();
    pausedStory_ = status.Loaded && !status.Paused;
    OverlayScreen::Open(SCENE, pausedStory_);
    return true;
}

void Help::Close() {
    if (!open_) return;
    open_ = false;
    OverlayScreen::Close(SCENE, pausedStory_);
    pausedStory_ = false;
}

void Help::OnUpdate() {
    // The same key closes it, so it toggles here rather than on the screen.
    if (!GetInput().GetKeyUp(key)) return;
    if (open_)
        Close();
    else
        Open();
}

HelpScreen::HelpScreen() { Subscribe(&back, &engine::Button::OnClick, this, &HelpScreen::Close); }

// The lists keep their own size: the stored font size would run them off their panels.
void HelpScreen::OnEnable() { FadeIn(); }

void HelpScreen::Close() {
    if (auto* help = Help::Instance()) help->Close();
}

void HelpScreen::OnUpdate() {
    const auto& input = GetInput();
    if (input.GetKeyUp(engine::Key::Escape) || input.GetKeyUp(engine::Key::Backspace)) Close();
}

}  // namespace Larkspur::Moonhollow
