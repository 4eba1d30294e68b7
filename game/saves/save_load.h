#pragma once
// Saved games for the rest of the game: make a save of the running game, list,
// load and delete saves. Every other part calls only this class.
//
//   if (auto entry = SaveLoad::Save()) ...;        // the in-game Save command
//   for (auto& e : SaveLoad::GetSaveGames().saves) ...;
//   SaveLoad::Load(entry);  SaveLoad::Delete(entry);
//
// Files live in the per-user data folder (engine::paths::DataDirectory()): the
// index "index.dat", one "<uuid>.sav" per save, screenshots under "screenshots/".
// A save that cannot be written leaves every earlier save and the index as they
// were, logs the error and tells the player once (SaveLoadEvents::OnNotice).
#include "saves/save_game_index.h"

#include <optional>
#include <string>
#include <string_view>

namespace Larkspur::Utils {

class SaveLoad {
public:
    SaveLoad() = delete;

    static constexpr const char* INDEX = "index.dat";
    static constexpr std::size_t MAX_SAVED_GAMES = 500;

    static std::string GetIndexPath();
    static std::string GetSavePath(const State::SaveGameIndexEntry& saveGame);

    static State::SaveGameCollection GetSaveGames();
    static bool HasSaves();

    // A new save of the running game, with its screenshot taken a moment later.
    // The new entry, or none when nothing was saved (logged; the player told why).
    static std::optional<State::SaveGameIndexEntry> Save();
    // Writes the running game's state to the entry's file, then puts the entry in the index.
    static bool Save(const State::SaveGameIndexEntry& saveIndex);
    // The same with a given state text (what Save asks the story driver for).
    static bool Save(const State::SaveGameIndexEntry& saveIndex, std::string_view stateText);

    // Restores the game from the entry's file. A save that can't be loaded (see
    // WhyNotLoadable) leaves the running game untouched; false then.
    static bool Load(const State::SaveGameIndexEntry& saveGame);
    // Why the save cannot be loaded, for the player; empty when it can. Reads the file.
    static std::string WhyNotLoadable(const State::SaveGameIndexEntry& saveGame);

    // The index entry first (so a crash never leaves an entry without its file),
    // then the save file, then the screenshot.
    static void Delete(const State::SaveGameIndexEntry& saveIndex);
    static void Delete(const std::string& savePath, const std::string& fileName);
    static bool RemoveSaveGameFromIndex(const std::string& fileName);

    static bool DoesSaveGameExist(const std::string& savePath);
    static bool DoesSaveGameExist(const State::SaveGameIndexEntry& saveGame);
};

}  // namespace Larkspur::Utils
