#pragma once
// Types a line into the text element on its own object, one character per
// step at the stored text speed. A rich-text span (tag, text, closing tag)
// appears in one step so tags never show half typed. The element holds the
// whole line from the start and reveals what has been typed, so words never
// jump to the next line half way and a bubble sized by its text keeps its size.
#include "engine/component.h"
#include "engine/handle.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace Larkspur::Moonhollow {

class TextTyper : public engine::Component {
public:
    TextTyper();
    static constexpr float STEP_PER_DELAY = 0.08f;  // seconds per step for each unit of text delay

    float startDelay = 0;  // seconds before the first step
    engine::Handle<engine::Text> textComponent;
    bool typing = false;
    int counter = 0;
    // An empty unit, one per character of the line, and another empty unit.
    std::vector<std::string> lettersToType;
    std::string textToType;

    void UpdateText(const std::string& newText);
    // Shows the whole line at once.
    void Continue();
    bool IsTyping() const { return typing; }
    // Typing, or started and waiting for its first step.
    bool IsBusy() const { return typing || schedule_ != 0; }
    // What has been typed so far (the whole line once typing ended or was finished).
    const std::string& ShownText() const { return shown_; }
    void StartTyping();
    void StopTyping();
    // One step.
    void Type();

    // The units of a line: "", each character (a whole UTF-8 sequence), "".
    static std::vector<std::string> Units(const std::string& line);

protected:
    void OnCreate() override;

private:
    // A line typing now goes on at the newly stored speed (at once when it is 0).
    void FollowTextDelay();
    // Runs the steps that are due; several in one frame when steps are shorter than frames.
    void RunDueSteps();
    // The index of the '>' that closes the tagged span opening at `open`, or -1 when
    // the line has no closing tag after it.
    int SpanEnd(int open) const;
    void SetShown(std::string text);

    std::string shown_;
    engine::ScheduledCallId schedule_ = 0;
    double scheduleStart_ = 0;
    double stepInterval_ = 0;
    long stepsRun_ = 0;
};

}  // namespace Larkspur::Moonhollow
