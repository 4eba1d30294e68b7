#pragma once
// The files of the saved games: one state file per save and the index that
// lists them. Nothing is kept in memory between calls; every change rewrites
// the index whole, atomically, so a crash at any instant leaves the old index
// or the new one. An index that cannot be read or parsed is never written over.
#include "saves/save_game_index.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Larkspur::State {

// What reading the index came to.
struct IndexRead {
    SaveGameCollection Collection;
    // False when the index exists but could not be read; it must then not be replaced.
    bool Writable = true;
    std::string Error;
};

class SaveState {
public:
    // A new entry for a save about to be written: the name and a new "<uuid>.sav".
    SaveGameIndexEntry CreateSave(const std::string& saveName) const;

    bool HasSaves(const std::filesystem::path& indexPath) const { return GetSaveGames(indexPath).Length() != 0; }
    // The index as stored; empty when missing. An index that is not valid is moved
    // aside as "index.dat.corrupt-<time>" with an error logged, and reads as empty.
    SaveGameCollection GetSaveGames(const std::filesystem::path& indexPath) const {
        return ReadIndex(indexPath).Collection;
    }
    IndexRead ReadIndex(const std::filesystem::path& indexPath) const;
    static std::optional<SaveGameCollection> CreateFromJson(std::string_view json) {
        return SaveGameCollection::FromJson(json);
    }

    // Puts the entry at the end of the index, replacing one with the same file name.
    // False with `error` set when the index could not be replaced (it is then as it was).
    bool UpdateIndex(const std::filesystem::path& indexPath, const SaveGameIndexEntry& save, std::string* error) const;
    // The text UpdateIndex would write; none (with `error`) when the index must not be replaced.
    std::optional<std::string> IndexWith(const std::filesystem::path& indexPath, const SaveGameIndexEntry& save,
                                         std::string* error) const;
    // Drops the entry with the same file name; the last one gone, the index file goes too.
    bool RemoveFromIndex(const std::filesystem::path& indexPath, const SaveGameIndexEntry& save,
                         std::string* error) const;

    // Atomic: afterwards the file holds exactly `text`, or (on failure) what it held before.
    bool WriteToFileSystem(const std::filesystem::path& path, std::string_view text, std::string* error) const;
    // The whole file; empty when it does not exist. A leading byte-order mark is dropped.
    // None (with `error`) when it exists but cannot be read.
    std::optional<std::string> ReadFromFileSystem(const std::filesystem::path& path,
                                                  std::string* error = nullptr) const;
};

}  // namespace Larkspur::State
