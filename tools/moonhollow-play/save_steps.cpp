// The QA player's saving and loading: --save-at N saves the way the in-game
// menu's Save does once the Nth line is on screen, and --load-latest opens the
// title's Load screen and loads the newest save with the keys.
#include "qa_player.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "saves/load_game_view.h"
#include "saves/save_load.h"
#include "saves/save_load_events.h"
#include "saves/screenshot_manager.h"
#include "scenes/scene_controller.h"
#include "views/view.h"

#include <nlohmann/json.hpp>

namespace Larkspur::Moonhollow::Play {

using json = nlohmann::ordered_json;

bool QaPlayer::SaveIfDue() {
    if (options_.SaveAt <= 0) return false;
    if (!saved_ && linesShown_ == options_.SaveAt) {
        saved_ = true;
        // The in-game menu's Save button calls exactly this.
        auto entry = Utils::SaveLoad::Save();
        if (!entry) {
            engine::log::Error("moonhollow-play: the save at line {} failed.", options_.SaveAt);
            return false;
        }
        Emit(json{{"saved", entry->FileName}}.dump());
        return true;
    }
    // Played on once the screenshot is taken, as a player would after the saving sign.
    auto* shots = Utils::ScreenShotManager::Instance();
    return saved_ && shots && shots->takingScreenshot();
}

void QaPlayer::OpenLoadScreen() {
    Events::SaveLoadEvents::OnLoad.Add(this, 7, [this](const State::SaveGameIndexEntry& e) { loadedFile_ = e.FileName; });
    // The title's Load button when the title has one; it calls the same opener.
    if (!ClickObject("Title/Menu/Load")) Events::SaveLoadEvents::ShowLoadScreen();
    phase_ = Phase::WaitLoadScreen;
}

void QaPlayer::LoadNewest() {
    auto& scenes = Runtime().Scenes();
    if (!scenes.FindLoaded(Events::SaveLoadEvents::SCENE)) return;
    auto* list = scenes.FindFirstActive<LoadGame::SaveGameList>();
    auto* view = scenes.FindFirstActive<LoadGame::LoadGameView>();
    if (!list || !view || view->isFading || list->Entries().empty()) return;
    const std::size_t newest = list->Entries().size() - 1;
    auto* slot = list->SlotFor(newest);
    auto* events = engine::EventSystem::Current(Runtime());
    const bool onLoad = slot && slot->loadButton && events && events->Selected() == &slot->loadButton->Object();
    if (!onLoad) {
        input_->Tap(engine::Key::End);  // the newest save is the last
        return;
    }
    input_->Tap(engine::Key::Return);  // Load on the selected slot
    phase_ = Phase::WaitLoaded;
}

void QaPlayer::WatchLoaded() {
    if (loadedFile_.empty()) {
        if (Runtime().Scenes().FindLoaded(Events::SaveLoadEvents::SCENE)) return;
        phase_ = Phase::Done;  // closed without loading
        return;
    }
    Events::SaveLoadEvents::OnLoad.Remove(this, 7);
    Emit(json{{"loaded", loadedFile_}}.dump());
    phase_ = Phase::Playing;
    lastProgress_ = Now();
}

}  // namespace Larkspur::Moonhollow::Play
