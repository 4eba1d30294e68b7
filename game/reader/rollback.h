#pragma once
// Back and forward through the lines of this run. Page Up, the wheel turned up
// over the conversation, or the sidebar's Back button step back one shown line
// at a time, putting back the story, the room with its characters and props,
// the music and the journal as they were; Page Down or the wheel turned down
// step forward again along the same path. Continuing from a line stepped back
// to plays on from there, so a choice passed is offered again, and what lay
// ahead is dropped. Saved games are never touched. (The sidebar's button is
// with the other reader buttons.) The lines are kept from the
// story's start (or the save loaded) for as long as the game runs.
#include "data/story_line.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/ui/ui_events.h"
#include "events/singleton.h"
#include "reader/history_log.h"
#include "reader/rollback_store.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ink {
struct Choice;
}

namespace Larkspur::Moonhollow {

class Rollback : public Utils::Singleton<Rollback> {
public:
    engine::Key backKey = engine::Key::PageUp;
    engine::Key forwardKey = engine::Key::PageDown;

    Rollback();
    const RollbackStore& Lines() const { return store_; }
    // The line on screen, as an index into Lines(); none before the first.
    std::optional<std::size_t> Current() const;
    // Stepped back from the newest line (or from the choices after it).
    bool IsSteppedBack() const { return steppedBack_; }
    // A line is being put back (its room may still be loading).
    bool IsRestoring() const { return restoring_; }
    // A story is being read with nothing over it: the steps can be taken.
    bool CanStep() const;
    // There is a shown line before the one on screen (what the sidebar's Back
    // button shows by being lit or greyed).
    bool HasLineBefore() const;

    bool StepBack();
    bool StepForward();
    // The line of an entry of the reader's log (an option taken: the line before it).
    bool GoToHistoryEntry(std::size_t entry);
    // After an error of the story: the last line that was shown.
    bool ReturnToLastLine();

    // Raised when a line stepped to is on screen again, with its index.
    engine::Event<std::size_t> OnReturned;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { Keep(); }

private:
    using Tags = Data::LineTags;
    void Narrator(const std::string& line, const Tags&) { LineShown(line); }
    void Player(const std::string&, const std::string& line, const Tags&) { LineShown(line); }
    void Character(const std::string& line, const std::string&, const Tags&) { LineShown(line); }
    void Interrupt(const std::string& line) { LineShown(line); }
    void ChoicesShown(const std::vector<ink::Choice>&);
    void QuizShown(const std::string&, const std::vector<ink::Choice>& choices) { ChoicesShown(choices); }
    void LineShown(const std::string& text);
    void Begun();
    void RoomLoaded();
    void SidebarShown() { sidebarShown_ = true; }
    void SidebarHidden() { sidebarShown_ = false; }

    // The newest line goes into the store once its own expressions are on the
    // stage: at the end of its frame, or when anything else happens first.
    void Keep();
    StagePicture CaptureStage() const;
    static void ApplyStage(const StagePicture& stage);
    bool Restore(std::size_t index);
    void FinishRestore();

    RollbackStore store_;
    std::size_t here_ = 0;    // the point on screen (or the last one before the choices)
    bool beyond_ = false;     // the choices or a quiz after `here_` are up
    bool endBeyond_ = false;  // where the steps back began, the choices were up
    bool steppedBack_ = false;
    bool restoring_ = false;
    bool waitingForRoom_ = false;
    bool sidebarShown_ = false;
    // The log as it was where the steps back began: the lines and options taken
    // ahead of a line stepped back to come back from it on the way forward.
    std::vector<HistoryEntry> fullLog_;
    std::string lastState_;               // the story's state at `here_`: a line shown again is kept once
    RollbackPoint pending_;               // the line being put back
    std::optional<RollbackPoint> shown_;  // the newest line, not kept yet
};

// The wheel over the conversation: up steps back, down forward. Only there:
// the log and the load screen scroll with it.
class RollbackWheel : public engine::Component, public engine::ScrollHandler {
public:
    void OnScroll(engine::PointerEventData& e) override;
};

}  // namespace Larkspur::Moonhollow
