#pragma once
// The save files that take turns: quick saves ("quick-1.sav" to "quick-3.sav")
// and auto-saves ("auto-1.sav" to "auto-3.sav"), each new one over the oldest
// of its kind, and the headings the load screen lists the saves under.
#include "saves/save_game_index.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::State {

class RotatingSlots {
public:
    constexpr RotatingSlots(std::string_view prefix, int count) : prefix_(prefix), count_(count) {}

    int Count() const { return count_; }
    std::string FileName(int slot) const;  // slot 1..Count()
    bool Holds(const SaveGameIndexEntry& entry) const;
    // The slot the next save takes: the first unused, else the oldest.
    std::string Next(const SaveGameCollection& saves) const;
    // The newest save in these slots, if any.
    std::optional<SaveGameIndexEntry> Newest(const SaveGameCollection& saves) const;

private:
    std::string_view prefix_;
    int count_;
};

inline constexpr RotatingSlots QUICK_SLOTS{"quick-", 3};
inline constexpr RotatingSlots AUTO_SLOTS{"auto-", 3};

enum class SaveGroup { Quick, Auto, Saved };

SaveGroup GroupOf(const SaveGameIndexEntry& entry);
// "Quick saves", "Auto-saves", "Saves".
std::string_view HeadingOf(SaveGroup group);

// The saves as the load screen lists them: the quick saves, the auto-saves,
// then the player's own saves, each kind in the index's order (oldest first).
std::vector<SaveGameIndexEntry> GroupedForListing(const std::vector<SaveGameIndexEntry>& saves);

}  // namespace Larkspur::State
