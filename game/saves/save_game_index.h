#pragma once
// The records of the save index: one entry per saved game with what the load
// screen shows of it, and the collection that is written as "index.dat".
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::State {

struct SaveGameIndexEntry {
    std::string Name;       // the player's name when saving
    std::string CreatedOn;  // local time, "dddd, dd MMMM yyyy HH:mm:ss" in the current locale
    std::string FileName;   // "<uuid>.sav": the entry's key
    std::string SceneName;  // the room the game was in
    std::string Player;     // the protagonist, "Pimsy" or "Ozenne"

    // CreatedOn = now, SceneName and Player from the running game.
    void UpdateMetaData();

    bool operator==(const SaveGameIndexEntry&) const = default;
};

class SaveGameCollection {
public:
    // Oldest save first.
    std::vector<SaveGameIndexEntry> saves;

    std::size_t Length() const { return saves.size(); }
    bool HasSaves() const { return !saves.empty(); }
    void Add(SaveGameIndexEntry save) { saves.push_back(std::move(save)); }
    // The first entry with that file name, or null.
    const SaveGameIndexEntry* CheckIfFound(std::string_view fileName) const;
    // Drops the first entry with the same file name, keeping the order of the rest.
    void RemoveIfFound(const SaveGameIndexEntry& save);

    // Compact JSON: {"saves":[{"Name":..,"CreatedOn":..,"FileName":..,"SceneName":..,"Player":..}]}
    std::string ToJson() const;
    // None when the text is not an index (not JSON, or not of that shape).
    static std::optional<SaveGameCollection> FromJson(std::string_view json);
};

// "Saturday, 26 December 2026 01:50:07" for that local time, with the day and
// month names of the user's locale (of the C locale when it has none).
std::string FormatCreatedOn(std::time_t when);
// The same text in capitals by the locale's rules (for the slot labels).
std::string ToUpperLocale(std::string_view text);
// A new random (version 4) UUID in its 36-character lower-case form.
std::string NewUuid();

}  // namespace Larkspur::State
