#pragma once
// Skipping only what has been read: every line shown is remembered (SeenLines,
// kept across runs of the game), and while this mode is on the story goes on
// by itself, a line every few hundredths of a second, as long as each new line
// was read before. It stops at the first line never read (which then types as
// usual), at choices, quizzes, the map and minigames, and at any key, click or
// tap. The Skip button starts it instead of the skip to the next choice when
// the "SkipSeenOnly" preference is set (the settings screen's "Skip" row).
#include "data/story_line.h"
#include "engine/component.h"
#include "reader/seen_lines.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ink {
struct Choice;
}

namespace Larkspur::Moonhollow {

class SkipSeen : public engine::Component {
public:
    static constexpr float SECONDS_PER_LINE = 0.05f;
    // Without a new line for this long (a minigame, the map), the skip ends.
    static constexpr float MAX_WAIT_FOR_LINE = 3.0f;

    SkipSeen();

    bool IsOn() const { return on_; }
    // Goes past the line on screen (it has been read now), then on while the lines were read before.
    void Start();
    void Stop();
    // The line on screen had been read before it was shown.
    bool LineOnScreenWasSeen() const { return onScreenSeen_; }
    const SeenLines& Lines() const { return lines_; }
    // Writes the list if it changed (at choices, on the way to the title, on quitting).
    void Flush();

    // Where the list is kept; the data folder's file unless set (before the component starts).
    std::filesystem::path file;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override { Flush(); }

private:
    using Tags = Data::LineTags;
    void LineShown(const std::string& text);
    void Narrator(const std::string& line, const Tags&) { LineShown(line); }
    void Player(const std::string&, const std::string& line, const Tags&) { LineShown(line); }
    void Character(const std::string& line, const std::string&, const Tags&) { LineShown(line); }
    void Interrupt(const std::string& line) { LineShown(line); }
    void ChoicesShown(const std::vector<ink::Choice>&);
    void ToTitle();
    bool Advance();

    SeenLines lines_;
    bool dirty_ = false;
    bool writeFailed_ = false;  // told once; later writes are tried again quietly
    bool on_ = false;
    bool onScreenSeen_ = false;
    bool awaitingLine_ = false;
    float sinceStep_ = 0;
    std::int64_t startedAt_ = -1;  // that frame's input started it
};

}  // namespace Larkspur::Moonhollow
