#include "settings/reading_aids_screen.h"

#include "engine/fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "scenes/screen_openers.h"

namespace Larkspur::Moonhollow::Settings {

namespace {
const auto SCREEN =
    engine::RegisterComponent<ReadingAidsScreen>("ReadingAidsScreen").Field("back", &ReadingAidsScreen::back);
const auto BUTTON =
    engine::RegisterComponent<ReadingAidsButton>("ReadingAidsButton").Field("button", &ReadingAidsButton::button);
}  // namespace

ReadingAidsScreen::ReadingAidsScreen() { Subscribe(&back, &engine::Button::OnClick, this, &ReadingAidsScreen::Close); }

void ReadingAidsScreen::Open() {
    Events::AudioEvents::Click();
    Events::LoadScreen(SCENE);
}

void ReadingAidsScreen::OnEnable() {
    closing_ = false;
    FadeIn();
}

void ReadingAidsScreen::OnStart() {
    // The page's own input system came last, so it is the current one: start on its first row.
    if (auto* events = engine::EventSystem::Current(GetRuntime())) events->SelectFirst();
}

void ReadingAidsScreen::OnUpdate() {
    const auto& input = GetInput();
    if (input.GetKeyUp(engine::Key::Escape) || input.GetKeyUp(engine::Key::Backspace)) Close();
}

void ReadingAidsScreen::Close() {
    if (closing_) return;  // a second Escape during the fade changes nothing
    closing_ = true;
    Events::AudioEvents::Click();
    FadeOut([] { Events::HideScreen(SCENE); });
}

ReadingAidsButton::ReadingAidsButton() {
    Subscribe(&button, &engine::Button::OnClick, this, &ReadingAidsButton::Pressed);
}

}  // namespace Larkspur::Moonhollow::Settings
