#pragma once
// The reader's log: every line shown since the game started (who said it, in
// their display name, and what), and every option the player took, marked as
// such. It lives in the start scene for the whole run, and the L key opens the
// log's screen while a story is being read.
#include "data/story_line.h"
#include "engine/input.h"
#include "events/singleton.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ink {
struct Choice;
}

namespace Larkspur::Moonhollow {

struct HistoryEntry {
    std::string Speaker;  // display name; empty for the narrator
    std::string Text;
    bool Choice = false;  // an option the player took

    bool operator==(const HistoryEntry&) const = default;
};

class HistoryLog : public Utils::Singleton<HistoryLog> {
public:
    static constexpr const char* SCENE = "_History";
    engine::Key key = engine::Key::L;

    const std::vector<HistoryEntry>& Entries() const { return entries_; }
    // Adds a line; the same line shown again straight away (a room that loads
    // and shows its current line once more) is kept once.
    void Record(HistoryEntry entry);
    void Clear() {
        entries_.clear();
        formatted_.reset();
    }
    // The log as it stood at a line stepped back or forward to.
    void Replace(std::vector<HistoryEntry> entries) {
        entries_ = std::move(entries);
        formatted_.reset();
    }

    // The log as the screen shows it: one paragraph per entry, names in bold.
    static std::string Format(const std::vector<HistoryEntry>& entries);
    // Format of the entries now, kept until they change: opening the screen
    // again on the same log builds nothing.
    const std::string& Formatted();
    // The cast's display name for a story name, or the story name itself.
    static std::string DisplayNameOf(const std::string& charName);
    // Who said the line now on screen, in their display name (empty when it is
    // not the driver's current line): the interrupt bubble is told only the words.
    static std::string SpeakerOfShownLine(const std::string& line);

    // Pauses the story and opens the log's screen; Close hides it and resumes.
    // Open does nothing while no story runs, the story is paused or skipping.
    bool Open();
    void Close();
    bool IsOpen() const { return open_; }

protected:
    void OnUpdate() override;

public:
    HistoryLog();

private:
    using Tags = Data::LineTags;
    void Narrator(const std::string& line, const Tags&) { Record({"", line, false}); }
    void Player(const std::string& speaker, const std::string& line, const Tags&) {
        Record({DisplayNameOf(speaker), line, false});
    }
    void Character(const std::string& line, const std::string& speaker, const Tags&) {
        Record({DisplayNameOf(speaker), line, false});
    }
    void Interrupt(const std::string& line);
    void Offered(const std::vector<ink::Choice>& choices);
    void Chosen(int index);
    void SidebarShown() { sidebarShown_ = true; }
    void SidebarHidden() { sidebarShown_ = false; }

    std::vector<HistoryEntry> entries_;
    std::optional<std::string> formatted_;
    std::vector<std::string> offered_;
    bool sidebarShown_ = false;
    bool open_ = false;
};

}  // namespace Larkspur::Moonhollow
