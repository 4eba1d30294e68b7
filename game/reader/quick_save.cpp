/*
 * Writes and reads the quick saves, on a key release here or when called from elsewhere. Saving
 * checks that a game is being played, picks a slot, stores the entry and then adds a picture.
 * Loading finds the newest entry and goes through a question first when progress would be lost;
 * both ways end in LoadNewest().
 */
#include "reader/quick_save.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "events/story_status.h"
#include "events/ui_events.h"
#include "saves/save_load.h"
#include "saves/save_slots.h"
#include "saves/unsaved_progress.h"
#include "reader/confirmation.h"
#include "saves/screenshot_manager.h"
#include "scenes/scene_controller.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

using State::SaveGameCollection;
using State::SaveGameIndexEntry;
using Utils::SaveLoad;

namespace {
const auto REGISTERED = QuickSave::RegisterFields(engine::RegisterComponent<QuickSave>("QuickSave")
                                                      .Field("saveKey", &QuickSave::saveKey)
                                                      .Field("loadKey", &QuickSave::loadKey));

// Without a scene controller nothing counts as switching.
bool Switching() {
    auto* controller = SceneControl::SceneController::Instance();
    return controller && controller->IsSwitching();
}

// The story of a game left for the title stays loaded, but nothing is being played.
bool OnTitle() {
    auto* controller = SceneControl::SceneController::Instance();
    return controller && controller->IsActiveScene(controller->config.titleScreen);
}
}  // namespace

// This and the three functions below pass straight on to State::QUICK_SLOTS, which holds the rules
// for naming and choosing slots.
std::string QuickSave::SlotFileName(int slot) { return State::QUICK_SLOTS.FileName(slot); }

bool QuickSave::IsQuickSave(const SaveGameIndexEntry& entry) { return State::QUICK_SLOTS.Holds(entry); }

std::string QuickSave::NextSlot(const SaveGameCollection& saves) { return State::QUICK_SLOTS.Next(saves); }

std::optional<SaveGameIndexEntry> QuickSave::Newest(const SaveGameCollection& saves) {
    return State::QUICK_SLOTS.Newest(saves);
}

bool QuickSave::Save() {
    const auto& status = StoryStatus::Current();
    auto* game = Game::Instance();
    // The state checks come before a slot is chosen, so a refusal leaves the earlier quick saves
    // as they were.
    if (!status.Loaded || status.Skipping || !game || game->isFinished() || Switching() || OnTitle()) {
        Events::UIEvents::Confirm("There is no game to quick save right now.");
        return false;
    }
    SaveGameIndexEntry entry;
    entry.Name = game->Player();
    entry.FileName = NextSlot(SaveLoad::GetSaveGames());
    entry.UpdateMetaData();
    if (!SaveLoad::Save(entry)) return false;  // the save store has told the player why
    // Taken only once the save has succeeded, so a failed one gets no new picture. A missing
    // screenshot manager does not undo the save.
    if (auto* shots = Utils::ScreenShotManager::Instance()) shots->TakeScreenshot(entry);
    engine::log::Info("Quick saved to {}.", entry.FileName);
    Events::UIEvents::Confirm("Quick saved");
    return true;
}

bool QuickSave::Load() {
    if (StoryStatus::Current().Skipping || Switching()) return false;
    const auto newest = Newest(SaveLoad::GetSaveGames());
    if (!newest) {
        Events::UIEvents::Confirm("There is no quick save yet (F5 makes one).");
        return false;
    }
    if (UnsavedProgress::InGameInProgress()) {
        // With nothing to ask with, nothing is loaded either: unsaved progress is not dropped
        // without a yes.
        auto* asking = Confirmation::Instance();
        if (asking)
            asking->Ask({"Load the quick save?", "What you played since your last save will be lost.", "Load", "Stay",
                         [this] { LoadNewest(); }});
        // False even if the player later says yes, as the answer comes after this call has
        // returned.
        return false;
    }
    return LoadNewest();
}

bool QuickSave::LoadNewest() {
    // Checked and looked up again, because the game may have moved on while the question was up.
    if (StoryStatus::Current().Skipping || Switching()) return false;
    const auto newest = Newest(SaveLoad::GetSaveGames());
    if (!newest || !SaveLoad::Load(*newest)) return false;  // told why by the save store
    Events::UIEvents::Confirm("Quick loaded");
    return true;
}

void QuickSave::OnUpdate() {
    const auto& input = GetInput();
    // When both keys are released in the same frame, saving wins.
    if (input.GetKeyUp(saveKey))
        Save();
    else if (input.GetKeyUp(loadKey))
        Load();
}

}  // namespace Larkspur::Moonhollow
