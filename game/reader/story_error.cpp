#include "reader/story_error.h"

#include "engine/fields.h"
#include "engine/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "reader/overlay_screen.h"
#include "reader/rollback.h"
#include "scenes/scene_controller.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

using namespace Events;

namespace {
const auto NOTICE = StoryErrorNotice::RegisterFields(engine::RegisterComponent<StoryErrorNotice>("StoryErrorNotice"));
const auto SCREEN = engine::RegisterComponent<StoryErrorScreen>("StoryErrorScreen")
                        .Field("back", &StoryErrorScreen::back)
                        .Field("title", &StoryErrorScreen::title);
}  // namespace

void StoryErrorNotice::OnStart() {
    if (auto* game = Game::Instance())
        Subscribe(engine::Handle<Game>(game), &Game::OnStoryError, this, &StoryErrorNotice::Failed);
}

void StoryErrorNotice::Failed(const std::string&) {
    if (open_) return;  // the driver has logged the message in full
    open_ = true;
    OverlayScreen::Open(SCENE, true);
}

bool StoryErrorNotice::CanGoBack() {
    auto* rollback = Rollback::Instance();
    return rollback && rollback->Current().has_value();
}

void StoryErrorNotice::Close() {
    open_ = false;
    OverlayScreen::Close(SCENE, true);
}

void StoryErrorNotice::Back() {
    if (open_) backPending_ = true;
}

void StoryErrorNotice::OnUpdate() {
    if (!backPending_) return;
    const auto& input = GetInput();
    for (auto key : {engine::Key::Return, engine::Key::KeypadEnter, engine::Key::Space})
        if (input.GetKey(key) || input.GetKeyUp(key)) return;
    backPending_ = false;
    GoBack();
}

void StoryErrorNotice::GoBack() {
    if (!open_) return;
    Close();
    auto* rollback = Rollback::Instance();
    if (!rollback || !rollback->ReturnToLastLine()) Title();
}

void StoryErrorNotice::Title() {
    backPending_ = false;
    if (open_) Close();
    AudioEvents::PlayMusic("None");
    if (auto* controller = SceneControl::SceneController::Instance()) controller->ToTitle();
    MenuEvents::ToTitle();
}

StoryErrorScreen::StoryErrorScreen() {
    Subscribe(&back, &engine::Button::OnClick, this, &StoryErrorScreen::Back);
    Subscribe(&title, &engine::Button::OnClick, this, &StoryErrorScreen::Title);
}

void StoryErrorScreen::OnEnable() {
    // Before the first line there is nothing to go back to.
    if (auto* button = back.Get()) button->Object().SetActive(StoryErrorNotice::CanGoBack());
    FadeIn();
}

// Its own input system came last and is the current one: the keys start on Back, or on Title without it.
void StoryErrorScreen::OnStart() {
    auto* events = engine::EventSystem::Current(GetRuntime());
    auto* first = back && back->Object().ActiveSelf() ? back.Get() : title.Get();
    if (events && first) events->SetSelected(&first->Object());
}

void StoryErrorScreen::Back() {
    if (auto* notice = StoryErrorNotice::Instance()) notice->Back();
}

void StoryErrorScreen::Title() {
    if (auto* notice = StoryErrorNotice::Instance()) notice->Title();
}

void StoryErrorScreen::OnUpdate() {
    if (GetInput().GetKeyUp(engine::Key::Escape)) Back();
}

}  // namespace Larkspur::Moonhollow
