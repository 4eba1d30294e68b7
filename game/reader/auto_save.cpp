#include "reader/auto_save.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "events/conversation_events.h"
#include "events/menu_events.h"
#include "events/story_status.h"
#include "events/ui_events.h"
#include "saves/save_load.h"
#include "saves/save_load_events.h"
#include "saves/save_slots.h"
#include "saves/screenshot_manager.h"
#include "story/game.h"
#include "story/game_state.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace Larkspur::Moonhollow {

using namespace Events;
using State::SaveGameIndexEntry;
using Utils::SaveLoad;

namespace {
const auto REGISTERED = engine::RegisterComponent<AutoSave>("AutoSave");
}

AutoSave::AutoSave() {
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &AutoSave::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &AutoSave::Speech);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &AutoSave::Speech);
    Subscribe(ConversationEvents::OnInterrupt, this, &AutoSave::Interrupt);
    Subscribe(ConversationEvents::OnShowChoices, this, &AutoSave::ChoicesShown);
    Subscribe(MenuEvents::OnGotoTitle, this, &AutoSave::ToTitle);
    Subscribe(SaveLoadEvents::OnLoaded, this, &AutoSave::Loaded);
}

void AutoSave::Line() {
    ++linesSinceSave_;
    if (!game_) game_ = engine::Handle<Game>(Game::Instance());
    if (auto* state = Game::State(); state && state->CurrentScene) room_ = state->CurrentScene->Name;
}

std::optional<SaveGameIndexEntry> AutoSave::Save(Moment moment) {
    Game* game = game_.Get();
    if (linesSinceSave_ == 0 || !StoryStatus::Current().Loaded || !game || !game->script() || game->isFinished())
        return std::nullopt;
    // In a minigame the story stands on its directive: a save there would start the
    // minigame's return anew. The choice before it is saved already.
    if (game->currentLine().Verb == Data::DirectiveVerb::PlayMinigame) return std::nullopt;
    const std::string state = game->Save();
    if (state.empty()) return std::nullopt;
    SaveGameIndexEntry entry;
    entry.Name = entry.Player = game->Player();
    entry.SceneName = room_;
    entry.CreatedOn = State::FormatCreatedOn(std::time(nullptr));
    entry.FileName = State::AUTO_SLOTS.Next(SaveLoad::GetSaveGames());
    // The slot's old picture would show beside the new save; a save made on the way
    // out gets none (the default picture) since the screen is already changing.
    std::error_code ec;
    if (std::filesystem::exists(Utils::ScreenShotManager::ScreenShotPath(entry.FileName), ec))
        Utils::ScreenShotManager::DeleteScreenShotFile(entry.FileName);
    if (!SaveLoad::Save(entry, state)) return std::nullopt;  // the save store has told the player why
    linesSinceSave_ = 0;
    engine::log::Info("Auto-saved to {}.", entry.FileName);
    if (moment == Moment::Quit) return entry;
    if (moment == Moment::Choice)
        if (auto* shots = Utils::ScreenShotManager::Instance()) shots->TakeQuietScreenshot(entry);
    UIEvents::Confirm("Auto-saved");
    return entry;
}

void AutoSave::ChoicesShown(const std::vector<ink::Choice>& choices) {
    if (!choices.empty()) Save(Moment::Choice);
}

void AutoSave::ToTitle() { Save(Moment::Title); }

void AutoSave::OnQuit() { Save(Moment::Quit); }

}  // namespace Larkspur::Moonhollow
