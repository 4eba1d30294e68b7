#pragma once
// Auto-saves: the game in progress is saved into three slots of its own
// ("auto-1.sav" to "auto-3.sav", each new one over the oldest) whenever the
// story offers a choice, when the player goes back to the title, and when the
// game is closed. A short notice confirms each. Nothing is saved twice for
// the same moment: only when lines have been shown since the last auto-save.
#include "data/story_line.h"
#include "engine/component.h"
#include "engine/handle.h"

#include <optional>
#include <string>
#include <vector>

namespace ink {
struct Choice;
}

namespace Larkspur::State {
struct SaveGameIndexEntry;
}

namespace Larkspur::Moonhollow {

class Game;

// Not a singleton: it saves while the application quits, when singletons are
// already out of reach; so it keeps its own handle on the story driver.
class AutoSave : public engine::Component {
public:
    AutoSave();

    enum class Moment { Choice, Title, Quit };
    // Saves into the next auto-save slot; the entry written, or none (nothing
    // to save, or the write failed: the earlier saves are then as they were).
    std::optional<State::SaveGameIndexEntry> Save(Moment moment);

protected:
    void OnQuit() override;

private:
    using Tags = Data::LineTags;
    void Line();
    void Narrator(const std::string&, const Tags&) { Line(); }
    void Speech(const std::string&, const std::string&, const Tags&) { Line(); }
    void Interrupt(const std::string&) { Line(); }
    void ChoicesShown(const std::vector<ink::Choice>&);
    void ToTitle();
    void Loaded(const State::SaveGameIndexEntry&) { linesSinceSave_ = 0; }

    int linesSinceSave_ = 0;
    engine::Handle<Game> game_;
    std::string room_;  // where the last line was shown
};

}  // namespace Larkspur::Moonhollow
