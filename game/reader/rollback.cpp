#include "reader/rollback.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/conversation_events.h"
#include "events/entity_events.h"
#include "events/menu_events.h"
#include "events/story_status.h"
#include "events/ui_events.h"
#include "ink/story.h"
#include "map/map_events.h"
#include "reader/history_log.h"
#include "scenes/scene_controller.h"
#include "stage/actor.h"
#include "stage/closeup.h"
#include "story/game.h"

#include <algorithm>
#include <exception>

namespace Larkspur::Moonhollow {

using namespace Events;
using SceneControl::SceneController;

namespace {
const auto REGISTERED = Rollback::RegisterFields(engine::RegisterComponent<Rollback>("Rollback")
                                                     .Field("backKey", &Rollback::backKey)
                                                     .Field("forwardKey", &Rollback::forwardKey));
const auto WHEEL = engine::RegisterComponent<RollbackWheel>("RollbackWheel");
}  // namespace

Rollback::Rollback() {
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &Rollback::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &Rollback::Player);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &Rollback::Character);
    Subscribe(ConversationEvents::OnInterrupt, this, &Rollback::Interrupt);
    Subscribe(ConversationEvents::OnShowChoices, this, &Rollback::ChoicesShown);
    Subscribe(ConversationEvents::OnShowQuiz, this, &Rollback::QuizShown);
    Subscribe(SceneController::AfterSceneLoad, this, &Rollback::RoomLoaded);
    Subscribe(UIEvents::OnShowSidebar, this, &Rollback::SidebarShown);
    Subscribe(UIEvents::OnHideSidebar, this, &Rollback::SidebarHidden);
    Subscribe(MenuEvents::OnGotoTitle, this, &Rollback::SidebarHidden);
}

void Rollback::OnStart() {
    if (auto* game = Game::Instance())
        Subscribe(engine::Handle<Game>(game), &Game::OnStoryBegun, this, &Rollback::Begun);
}

std::optional<std::size_t> Rollback::Current() const {
    if (shown_) return store_.Size();  // kept at the end of the frame
    if (store_.Empty()) return std::nullopt;
    return here_;
}

// A new game, a restart or a loaded save: the lines before it belong to another game.
void Rollback::Begun() {
    shown_.reset();
    store_.Clear();
    here_ = 0;
    beyond_ = endBeyond_ = steppedBack_ = false;
    restoring_ = waitingForRoom_ = false;
    lastState_.clear();
    fullLog_.clear();
    if (auto* log = HistoryLog::Instance()) log->Clear();
}

void Rollback::LineShown(const std::string& text) {
    if (restoring_) return;
    auto* game = Game::Instance();
    auto* script = game ? game->script() : nullptr;
    if (!script || !script->IsLoaded()) return;
    Keep();
    std::string state = script->Save();
    if (!store_.Empty() && state == lastState_) return;  // the same line again, as a room shows it once loaded
    store_.Truncate(store_.Empty() ? 0 : here_ + 1);     // going on from a line stepped back to: a new path
    RollbackPoint point;
    point.Story = state;
    // The log may have taken the line already, or take it next.
    std::size_t entry = 0;
    if (auto* log = HistoryLog::Instance()) {
        const auto& entries = log->Entries();
        entry = !entries.empty() && entries.back().Text == text ? entries.size() - 1 : entries.size();
    }
    point.HistoryEntry = entry;
    shown_ = std::move(point);
    beyond_ = steppedBack_ = false;
    fullLog_.clear();
    lastState_ = std::move(state);
}

void Rollback::Keep() {
    if (!shown_) return;
    shown_->Stage = CaptureStage();
    try {
        store_.Push(*shown_);
        here_ = store_.Size() - 1;
    } catch (const std::exception& e) { engine::log::Error("This line can't be kept for stepping back: {}", e.what()); }
    shown_.reset();
}

void Rollback::ChoicesShown(const std::vector<ink::Choice>&) {
    Keep();
    if (restoring_ || store_.Empty()) return;
    beyond_ = true;
    if (here_ + 1 >= store_.Size()) {  // back at the newest line's choices
        steppedBack_ = false;
        fullLog_.clear();
    }
}

StagePicture Rollback::CaptureStage() const {
    StagePicture stage;
    const auto& scenes = GetRuntime().Scenes();
    if (auto* active = scenes.ActiveScene()) stage.Room = active->Name();
    // Between two rooms the start scene (the scene flow itself) is the active one:
    // the line belongs to the story's room, and going back must never load the
    // start scene again (a second scene flow would start the game over at the title).
    auto* controller = SceneController::Instance();
    if (controller && stage.Room == controller->config.startSceneName) {
        auto* state = Game::State();
        stage.Room = state && state->CurrentScene ? state->CurrentScene->Name : std::string();
    }
    for (auto* actors : scenes.FindAllActive<Actors>())
        for (const auto& actor : actors->actors())
            if (actor && actor->IsShown()) stage.Actors.push_back({actor->CharName(), actor->Mood()});
    for (auto* props : scenes.FindAllActive<Props>())
        for (const auto& prop : props->props)
            if (prop && prop->IsShown()) stage.Props.push_back(prop->model.propName);
    return stage;
}

void Rollback::ApplyStage(const StagePicture& stage) {
    EntityEvents::HideAll();
    EntityEvents::HideAllProps();
    for (const auto& actor : stage.Actors)
        EntityEvents::ShowActor({actor.Name, actor.Mood.empty() ? std::string("Neutral") : actor.Mood});
    for (const auto& prop : stage.Props) EntityEvents::ShowProp(prop);
}

bool Rollback::CanStep() const { return CanStepWith(MapStatus::Closed); }

bool Rollback::CanStepWith(MapStatus map) const {
    if (shown_) return false;  // a line has just come: it is kept at the end of the frame
    const auto& status = StoryStatus::Current();
    if (!status.Loaded || status.Paused || status.Skipping || status.Map != map) return false;
    if (restoring_ || store_.Empty() || !sidebarShown_) return false;
    auto* game = Game::Instance();
    if (!game || game->hasFailed() || game->isFinished()) return false;
    auto* controller = SceneController::Instance();
    if (controller && (controller->IsSwitching() || controller->IsSceneLoadAhead())) return false;
    if (map == MapStatus::Closed) return true;
    // A place's question on its way or the other map coming: the map is already
    // being left. During a fade the room could not come back in.
    if (MapEvents::isConfirmationOpen || MapEvents::isLoading) return false;
    return !(controller && controller->Fader && controller->Fader->isFading());
}

bool Rollback::HasLineBefore() const {
    if (store_.Empty()) return false;
    return shown_ || beyond_ || here_ > 0;  // a line just come stands after the kept ones
}

bool Rollback::StepBack() {
    if (StoryStatus::Current().MapOpen()) return BackFromMap();
    if (!CanStep()) return false;
    if (!beyond_ && here_ == 0) return false;  // the first line: nothing before it
    const std::size_t target = beyond_ ? here_ : here_ - 1;
    if (!steppedBack_) endBeyond_ = beyond_;
    return Restore(target);
}

// The story stands past the last line shown, waiting for the map: that line
// comes back in its room, and the map goes with the scene it stood in. Going on
// from it (or forward) brings the map up again, as the story reaches it.
bool Rollback::BackFromMap() {
    if (!CanStepWith(MapStatus::Open)) return false;
    if (!steppedBack_) endBeyond_ = true;
    return Restore(here_);
}

bool Rollback::StepForward() {
    if (!CanStep() || !steppedBack_) return false;
    if (here_ + 1 < store_.Size()) return Restore(here_ + 1);
    // The newest line again: the choices after it come up as they did.
    steppedBack_ = false;
    if (auto* game = Game::Instance()) game->AdvanceStory();
    return true;
}

bool Rollback::GoToHistoryEntry(std::size_t entry) {
    if (!CanStep()) return false;
    std::optional<std::size_t> target;
    for (std::size_t i = 0; i < store_.Size(); ++i) {
        if (store_.HistoryEntryAt(i) > entry) break;
        target = i;
    }
    if (!target) return false;
    if (!steppedBack_) endBeyond_ = beyond_;
    return Restore(*target);
}

bool Rollback::ReturnToLastLine() {
    Keep();
    if (restoring_ || store_.Empty()) return false;
    auto* game = Game::Instance();
    if (!game || game->paused()) return false;
    if (!steppedBack_) endBeyond_ = false;  // the error stands where the choices would have been
    return Restore(here_);
}

bool Rollback::Restore(std::size_t index) {
    auto* game = Game::Instance();
    if (!game) return false;
    try {
        pending_ = store_.At(index);
    } catch (const std::exception& e) {
        engine::log::Error("Can't step back to that line: {}", e.what());
        return false;
    }
    restoring_ = true;
    if (!game->Rewind(pending_.Story)) {
        restoring_ = false;
        return false;
    }
    if (auto* log = HistoryLog::Instance()) {
        if (!steppedBack_) fullLog_ = log->Entries();
        const std::size_t keep = std::min(pending_.HistoryEntry, fullLog_.size());
        log->Replace(std::vector<HistoryEntry>(fullLog_.begin(), fullLog_.begin() + keep));  // its line comes again
    }
    here_ = index;
    beyond_ = false;
    steppedBack_ = index + 1 < store_.Size() || endBeyond_;
    lastState_ = pending_.Story;
    auto* controller = SceneController::Instance();
    const std::string& room = pending_.Stage.Room;
    if (controller && !room.empty() && room != controller->config.startSceneName && !controller->IsActiveScene(room)) {
        controller->SwitchScene(room, false);
        if (controller->IsSceneLoadAhead()) {
            waitingForRoom_ = true;  // the line shows once the room is in
            return true;
        }
        engine::log::Warning("Can't go back to the room {} now; the line is shown where the story stands.", room);
    }
    FinishRestore();
    return true;
}

void Rollback::RoomLoaded() {
    if (waitingForRoom_) FinishRestore();
}

void Rollback::FinishRestore() {
    waitingForRoom_ = false;
    ApplyStage(pending_.Stage);
    if (auto* game = Game::Instance()) game->ShowRewoundLine();
    restoring_ = false;
    OnReturned.Raise(here_);
}

void Rollback::OnUpdate() {
    const auto& input = GetInput();
    if (input.GetKeyDown(backKey))
        StepBack();
    else if (input.GetKeyDown(forwardKey))
        StepForward();
}

// --- the wheel ------------------------------------------------------------------

void RollbackWheel::OnScroll(engine::PointerEventData& e) {
    auto* rollback = Rollback::Instance();
    if (!rollback) return;
    if (e.ScrollDelta.Y > 0)
        rollback->StepBack();
    else if (e.ScrollDelta.Y < 0)
        rollback->StepForward();
}

}  // namespace Larkspur::Moonhollow
