#pragma once
// Quick save (F5) and quick load (F9): saves into three slots of their own,
// "quick-1.sav" to "quick-3.sav", each new one over the oldest, and loads the
// newest of them. A short notice confirms each.
#include "engine/input.h"
#include "events/singleton.h"
#include "saves/save_game_index.h"

#include <optional>
#include <string>

namespace Larkspur::Moonhollow {

class QuickSave : public Utils::Singleton<QuickSave> {
public:
    static constexpr int SLOTS = 3;
    engine::Key saveKey = engine::Key::F5;
    engine::Key loadKey = engine::Key::F9;

    static std::string SlotFileName(int slot);  // slot 1..SLOTS
    static bool IsQuickSave(const State::SaveGameIndexEntry& entry);
    // The slot the next quick save takes: the first unused, else the oldest.
    static std::string NextSlot(const State::SaveGameCollection& saves);
    // The newest quick save, if any.
    static std::optional<State::SaveGameIndexEntry> Newest(const State::SaveGameCollection& saves);

    // True when the game was saved (or loaded); the player is told either way.
    bool Save();
    // With progress not saved, asks first (and loads on a yes); false then.
    bool Load();
    // Loads the newest quick save without asking.
    bool LoadNewest();

protected:
    void OnUpdate() override;
};

}  // namespace Larkspur::Moonhollow
