/*
 * Makes, restores and deletes saved games by joining the running story, the save folder and the
 * index that SaveState reads and writes. A save goes from the story's state text to a save file,
 * then into the index, and then to listeners through SaveLoadEvents. Loading runs the other way:
 * the entry and its file are checked, the text is tried on a story, and the running game takes it
 * last. The index is changed last when saving and first when deleting, so that it does not list a
 * file that is not there.
 */
#include "saves/save_load.h"

#include "data/enums.h"
#include "engine/atomic_file.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/runtime.h"
#include "saves/save_load_events.h"
#include "saves/save_state.h"
#include "saves/screenshot_manager.h"
#include "story/game.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>
#include <thread>

namespace Larkspur::Utils {

namespace fs = std::filesystem;
using Events::SaveLoadEvents;
using Moonhollow::Game;
using State::SaveGameIndexEntry;

namespace {

// One SaveState serves the calls in this file. It has no fields, so sharing it carries nothing
// over and the index is read from disk again for every question.
const State::SaveState& Store() {
    static const State::SaveState store;
    return store;
}

fs::path Folder() { return engine::paths::DataDirectory(); }

constexpr const char* SAVE_FAILED =
    "Your game could not be saved: there is no room left on the disk, or the save folder can't be written. "
    "Your earlier saves are safe.";

// The technical cause goes to the log, while the player gets the same fixed sentence whichever
// step failed.
void SaveFailed(const std::string& details) {
    engine::log::Error("The game could not be saved: {}", details);
    SaveLoadEvents::Notice(SAVE_FAILED);
}

}  // namespace

std::string SaveLoad::GetIndexPath() { return (Folder() / INDEX).string(); }

std::string SaveLoad::GetSavePath(const SaveGameIndexEntry& saveGame) {
    return (Folder() / saveGame.FileName).string();
}

// Listing can change the folder, because ReadIndex renames a damaged index. An empty result can
// mean no index, an unreadable one or a damaged one; only ReadIndex itself tells them apart.
State::SaveGameCollection SaveLoad::GetSaveGames() { return Store().GetSaveGames(GetIndexPath()); }

bool SaveLoad::HasSaves() { return Store().HasSaves(GetIndexPath()); }

std::optional<SaveGameIndexEntry> SaveLoad::Save() {
    if (GetSaveGames().Length() > MAX_SAVED_GAMES) {
        engine::log::Error("Maximum number of save slots exceeded.");
        SaveLoadEvents::Notice("There are too many saved games: delete one to save again.");
        return std::nullopt;
    }
    auto* game = Game::Instance();
    if (!game || !game->script() || !game->script()->IsLoaded()) {
        engine::log::Error("There is no game in progress to save.");
        return std::nullopt;
    }
    // CreateSave gives a fresh file name, so this path adds a save and does not replace one.
    // UpdateMetaData has to come before the write: CreateSave leaves CreatedOn, SceneName and
    // Player empty, and the index stores the entry as it stands.
    SaveGameIndexEntry entry = Store().CreateSave(game->Player());
    entry.UpdateMetaData();
    if (!Save(entry)) return std::nullopt;
    // Asked for after the write has succeeded, so a failed save queues no picture. Without a
    // runtime or a manager the save still counts as made.
    if (engine::Runtime::Current())
        if (auto* shots = ScreenShotManager::Instance()) shots->TakeScreenshot(entry);
    return entry;
}

bool SaveLoad::Save(const SaveGameIndexEntry& saveIndex) {
    auto* game = Game::Instance();
    // The state is fetched before any file is touched, so with no game, or an empty state, a save
    // already under this name keeps its contents.
    const std::string state = game ? game->Save() : std::string();
    if (state.empty()) {
        engine::log::Error("There is no game in progress to save.");
        return false;
    }
    return Save(saveIndex, state);
}

bool SaveLoad::Save(const SaveGameIndexEntry& saveIndex, std::string_view stateText) {
    const fs::path savePath = GetSavePath(saveIndex);
    std::error_code ec;
    // Must be asked before the commit, since afterwards the file exists either way. It decides
    // whether a failed index write may remove the file: one that was there before may still be
    // listed by the old index.
    const bool existed = fs::exists(savePath, ec);
    std::string error;
    // Built in memory first: when the old index must not be replaced, the save stops here with no
    // save file written.
    auto indexText = Store().IndexWith(GetIndexPath(), saveIndex, &error);
    if (!indexText) {
        SaveFailed(error);
        return false;
    }
    // The save file and the new index are written and flushed side by side, so
    // the two flushes overlap. The index replaces the old one only once the
    // file is in place, so it never lists a file that is not whole; one flush
    // of the folder then makes both renames durable.
    std::string stateError;
    // The thread writes state and stateError while this one writes index and error, so they share
    // no variable that changes. Neither of the thread's results may be read before the join.
    std::optional<engine::PendingFile> state;
    std::thread stateWriter([&] { state = engine::PendingFile::Prepare(savePath, stateText, &stateError); });
    auto index = engine::PendingFile::Prepare(GetIndexPath(), *indexText, &error);
    stateWriter.join();
    // An empty optional means the preparation failed. The false leaves the folder flush to the
    // index's commit below.
    if (!state || !state->Commit(&stateError, false)) {
        SaveFailed(stateError);
        return false;  // the prepared index goes unused
    }
    if (!index || !index->Commit(&error)) {
        // A new file that no index lists would only take up room.
        if (!existed) fs::remove(savePath, ec);
        SaveFailed(error);
        return false;
    }
    // Raised after both commits, so a listener that reads the index again finds the entry there.
    SaveLoadEvents::Saved(saveIndex);
    return true;
}

std::string SaveLoad::WhyNotLoadable(const SaveGameIndexEntry& saveGame) {
    if (!Moonhollow::Data::ParseProtagonist(saveGame.Player))
        return "It belongs to no known character (\"" + saveGame.Player + "\").";
    std::string error;
    auto text = Store().ReadFromFileSystem(GetSavePath(saveGame), &error);
    if (!text) return "Its file can't be read.";
    // Reading gives an empty string both for a missing file and for one with no bytes, so the disk
    // is asked again to tell the two apart.
    if (text->empty()) return DoesSaveGameExist(saveGame) ? "Its file is empty." : "Its file is missing.";
    // Tests JSON syntax alone. A text such as {} passes here and is left to the trial in Load.
    if (!nlohmann::json::accept(*text)) return "Its file is damaged.";
    return {};
}

bool SaveLoad::Load(const SaveGameIndexEntry& saveGame) {
    const std::string why = WhyNotLoadable(saveGame);
    if (!why.empty()) {
        // Read again just to choose the log line; the player's sentence already comes from
        // WhyNotLoadable.
        auto text = Store().ReadFromFileSystem(GetSavePath(saveGame));
        if (!text || text->empty())
            engine::log::Warning("No saved game to load!");
        else if (!Moonhollow::Data::ParseProtagonist(saveGame.Player))
            // Another story's state would be read into the wrong story: refused.
            engine::log::Error("The saved game {} belongs to no protagonist (\"{}\"); it is not loaded.",
                               saveGame.FileName, saveGame.Player);
        else
            engine::log::Error("The saved game {} is damaged; it is not loaded.", saveGame.FileName);
        SaveLoadEvents::Notice("This saved game can't be loaded. " + why);
        return false;
    }
    // Dereferenced without a test because WhyNotLoadable has already turned away a Player that
    // does not parse.
    const auto player = *Moonhollow::Data::ParseProtagonist(saveGame.Player);
    const std::string text = Store().ReadFromFileSystem(GetSavePath(saveGame)).value_or(std::string());
    auto* game = Game::Instance();
    auto* script = game ? game->script() : nullptr;
    if (!script) {
        engine::log::Error("Can't load a saved game: there is no story driver.");
        return false;
    }
    // Tried on a story of its own first, so a damaged file leaves the game in progress as it was.
    try {
        script->GetStory(player)->LoadStateJson(text);
    } catch (const std::exception& e) {
        engine::log::Error("Can't load the saved game {}: {}", saveGame.FileName, e.what());
        SaveLoadEvents::Notice("This saved game can't be loaded: its file is damaged.");
        return false;
    }
    game->LoadStory(player);
    game->Load(text);
    SaveLoadEvents::Loaded(saveGame);
    return true;
}

void SaveLoad::Delete(const SaveGameIndexEntry& saveIndex) { Delete(GetSavePath(saveIndex), saveIndex.FileName); }

// The two arguments must belong to the same save: savePath names the file to remove, while
// fileName finds the index entry and the screenshot.
void SaveLoad::Delete(const std::string& savePath, const std::string& fileName) {
    if (!RemoveSaveGameFromIndex(fileName)) {
        SaveLoadEvents::Notice("The saved game could not be deleted: the save folder can't be written.");
        return;
    }
    std::error_code ec;
    fs::remove(savePath, ec);  // a missing file is not an error
    if (ec) {
        engine::log::Error("No saved game to delete! {}", ec.message());
        return;
    }
    ScreenShotManager::DeleteScreenShotFile(fileName);
}

bool SaveLoad::RemoveSaveGameFromIndex(const std::string& fileName) {
    // Kept in a named variable because entry points into it; a pointer into a temporary would
    // dangle by the time RemoveFromIndex uses it.
    const auto collection = GetSaveGames();
    const SaveGameIndexEntry* entry = collection.CheckIfFound(fileName);
    if (!entry) {
        engine::log::Warning("Can't find a save named {} in the index!", fileName);
        return true;
    }
    std::string error;
    if (!Store().RemoveFromIndex(GetIndexPath(), *entry, &error)) {
        engine::log::Error("No saved game index to delete! {}", error);
        return false;
    }
    return true;
}

// The error_code form does not throw on a file system error; such an error reads as "does not
// exist".
bool SaveLoad::DoesSaveGameExist(const std::string& savePath) {
    std::error_code ec;
    return fs::exists(savePath, ec);
}

bool SaveLoad::DoesSaveGameExist(const SaveGameIndexEntry& saveGame) {
    return DoesSaveGameExist(GetSavePath(saveGame));
}

}  // namespace Larkspur::Utils

void Larkspur::Events::SaveLoadEvents::SaveGame() { Utils::SaveLoad::Save(); }
