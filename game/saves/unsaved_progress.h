#pragma once
// Whether the game in progress has been played on since it was last saved or
// loaded, so leaving it or loading over it can ask first. Auto-saves don't
// count as saving: they take turns and the next ones write over them.
#include "data/story_line.h"
#include "events/singleton.h"

#include <string>

namespace Larkspur::State {
struct SaveGameIndexEntry;
}

namespace Larkspur::Moonhollow {

class UnsavedProgress : public Utils::Singleton<UnsavedProgress> {
public:
    UnsavedProgress();

    // Lines have been shown since the last save or load of the game in progress.
    bool Any() const { return linesSinceSave_ > 0; }
    // False with no instance (tools, tests without the reader).
    static bool InGameInProgress();

private:
    using Tags = Data::LineTags;
    void Line() { ++linesSinceSave_; }
    void Narrator(const std::string&, const Tags&) { Line(); }
    void Speech(const std::string&, const std::string&, const Tags&) { Line(); }
    void Interrupt(const std::string&) { Line(); }
    void Saved(const State::SaveGameIndexEntry& entry);
    void Loaded(const State::SaveGameIndexEntry&) { linesSinceSave_ = 0; }
    void Left() { linesSinceSave_ = 0; }

    int linesSinceSave_ = 0;
};

}  // namespace Larkspur::Moonhollow
