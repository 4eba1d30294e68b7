/*
 * Picks the file a quick save or auto-save goes to, and sorts saves into groups for the load
 * screen. A save's group follows from its file name alone, and its age from its place in the
 * index, so no slot state is stored.
 */
#include "saves/save_slots.h"

#include <algorithm>

namespace Larkspur::State {

std::string RotatingSlots::FileName(int slot) const { return std::string(prefix_) + std::to_string(slot) + ".sav"; }

// Whole names are compared, so with three slots "quick-4.sav" is not held.
bool RotatingSlots::Holds(const SaveGameIndexEntry& entry) const {
    for (int slot = 1; slot <= count_; ++slot)
        if (entry.FileName == FileName(slot)) return true;
    return false;
}

// With only quick-1 and quick-3 in the index this gives quick-2.sav; with all three listed in the
// order 2, 3, 1 it gives quick-2.sav again, as the oldest.
std::string RotatingSlots::Next(const SaveGameCollection& saves) const {
    for (int slot = 1; slot <= count_; ++slot)
        if (!saves.CheckIfFound(FileName(slot))) return FileName(slot);
    // The index keeps the oldest save first, and a slot saved again moves to the end.
    for (const auto& entry : saves.saves)
        if (Holds(entry)) return entry.FileName;
    // Reached only when the count is below 1.
    return FileName(1);
}

std::optional<SaveGameIndexEntry> RotatingSlots::Newest(const SaveGameCollection& saves) const {
    for (auto it = saves.saves.rbegin(); it != saves.saves.rend(); ++it)
        if (Holds(*it)) return *it;
    return std::nullopt;
}

SaveGroup GroupOf(const SaveGameIndexEntry& entry) {
    if (QUICK_SLOTS.Holds(entry)) return SaveGroup::Quick;
    if (AUTO_SLOTS.Holds(entry)) return SaveGroup::Auto;
    return SaveGroup::Saved;
}

std::string_view HeadingOf(SaveGroup group) {
    switch (group) {
    case SaveGroup::Quick:
        return "Quick saves";
    case SaveGroup::Auto:
        return "Auto-saves";
    case SaveGroup::Saved:
        break;
    }
    return "Saves";
}

std::vector<SaveGameIndexEntry> GroupedForListing(const std::vector<SaveGameIndexEntry>& saves) {
    std::vector<SaveGameIndexEntry> listed = saves;
    // The enum's order is the listing order, and the stable sort keeps oldest first within a
    // group.
    std::stable_sort(listed.begin(), listed.end(), [](const SaveGameIndexEntry& a, const SaveGameIndexEntry& b) {
        return static_cast<int>(GroupOf(a)) < static_cast<int>(GroupOf(b));
    });
    return listed;
}

}  // namespace Larkspur::State
