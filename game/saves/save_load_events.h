#pragma once
// Requests from the save slots to the load screen.
#include "engine/event.h"

namespace Larkspur::State {
struct SaveGameIndexEntry;
}

namespace Larkspur::Events {

class SaveLoadEvents {
public:
    SaveLoadEvents() = delete;

    using SaveHandler = void(const State::SaveGameIndexEntry& index);

    static inline engine::OwnedEvent<SaveLoadEvents, const State::SaveGameIndexEntry&> OnLoad;
    static inline engine::OwnedEvent<SaveLoadEvents, const State::SaveGameIndexEntry&> OnDelete;
    static inline engine::OwnedEvent<SaveLoadEvents> OnRefresh;

    static void Load(const State::SaveGameIndexEntry& index) { OnLoad.Raise(index); }
    static void Delete(const State::SaveGameIndexEntry& index) { OnDelete.Raise(index); }
    static void ResetSaveLoadUI() { OnRefresh.Raise(); }

    // The load screen (its openers live with the other screen openers).
    static constexpr const char* SCENE = "_Load";
    static void ShowLoadScreen();
    static void HideLoadScreen();
};

}  // namespace Larkspur::Events
