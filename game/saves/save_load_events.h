#pragma once
// Requests from the save slots to the load screen, and what the saved games
// have to tell the player (a save that failed, a save that can't be loaded).
#include "engine/event.h"

#include <string>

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
    // One sentence for the player; the saving indicator shows it for a while.
    static inline engine::OwnedEvent<SaveLoadEvents, const std::string&> OnNotice;

    static void Load(const State::SaveGameIndexEntry& index) { OnLoad.Raise(index); }
    static void Delete(const State::SaveGameIndexEntry& index) { OnDelete.Raise(index); }
    static void ResetSaveLoadUI() { OnRefresh.Raise(); }
    static void Notice(const std::string& message) { OnNotice.Raise(message); }

    // A game was written to a save file, or read back from one (any kind of save).
    static inline engine::OwnedEvent<SaveLoadEvents, const State::SaveGameIndexEntry&> OnSaved;
    static inline engine::OwnedEvent<SaveLoadEvents, const State::SaveGameIndexEntry&> OnLoaded;
    static void Saved(const State::SaveGameIndexEntry& index) { OnSaved.Raise(index); }
    static void Loaded(const State::SaveGameIndexEntry& index) { OnLoaded.Raise(index); }

    // A screenshot for a save was asked for / has been handed over (the
    // screenshot manager's BeforeScreenshot and AfterScreenshot).
    static inline engine::Event<> OnBeforeScreenshot;
    static inline engine::Event<> OnAfterScreenshot;

    // The in-game Save command: a new save of the running game (defined with the save store).
    static void SaveGame();

    // The load screen (its openers live with the other screen openers).
    static constexpr const char* SCENE = "_Load";
    static void ShowLoadScreen();
    static void HideLoadScreen();
};

}  // namespace Larkspur::Events
