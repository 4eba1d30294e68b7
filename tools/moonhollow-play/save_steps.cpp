// The QA player's saving and loading: --save-at N unfolds the in-game menu
// once the Nth line is on screen and presses its Save, and --load-latest opens the
// title's Load screen and loads the newest save with the keys.
#include "qa_player.h"
#include "record.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "menus/expandable_menu.h"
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
    // A step that has not happened after this long is given up.
    constexpr double STEP_SECONDS = 5.0;
    auto giveUp = [this](const char* why) {
        engine::log::Error("moonhollow-play: the save at line {} failed: {}.", options_.SaveAt, why);
        saveStep_ = SaveStep::Done;
        return false;
    };
    switch (saveStep_) {
    case SaveStep::Waiting:
        if (linesShown_ != options_.SaveAt) return false;
        savesBefore_ = Utils::SaveLoad::GetSaveGames().Length();
        if (!ClickObject("Sidebar/Menu/Expand")) return giveUp("there is no menu in the sidebar");
        saveStep_ = SaveStep::Unfolding;
        saveStepSince_ = Now();
        return true;
    case SaveStep::Unfolding: {
        auto* menu = Runtime().Scenes().FindFirstActive<ExpandableMenu>();
        if (!menu || !menu->isExpanded()) {
            if (Now() - saveStepSince_ > STEP_SECONDS) return giveUp("the menu did not unfold");
            return true;
        }
        if (!ClickObject("Sidebar/Menu/Buttons/Save")) return giveUp("the menu has no Save button");
        saveStep_ = SaveStep::Saving;
        saveStepSince_ = Now();
        return true;
    }
    case SaveStep::Saving: {
        auto saves = Utils::SaveLoad::GetSaveGames();
        if (saves.Length() <= savesBefore_) {
            if (Now() - saveStepSince_ > STEP_SECONDS) return giveUp("no save was written");
            return true;
        }
        Emit(Record(json{{"saved", saves.saves.back().FileName}}));
        saveStep_ = SaveStep::Capturing;
        return true;
    }
    case SaveStep::Capturing: {
        // Played on once the screenshot is taken, as a player would after the saving sign.
        auto* shots = Utils::ScreenShotManager::Instance();
        if (shots && shots->takingScreenshot()) return true;
        saveStep_ = SaveStep::Done;
        return false;
    }
    case SaveStep::Done:
        return false;
    }
    return false;
}

void QaPlayer::OpenLoadScreen() {
    Events::SaveLoadEvents::OnLoad.Add(this, 7,
                                       [this](const State::SaveGameIndexEntry& e) { loadedFile_ = e.FileName; });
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
    Emit(Record(json{{"loaded", loadedFile_}}));
    phase_ = Phase::Playing;
    lastProgress_ = Now();
}

}  // namespace Larkspur::Moonhollow::Play
