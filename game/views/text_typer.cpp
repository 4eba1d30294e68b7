/*
 * Reveals a line step by step by raising the number of visible characters, while the text element
 * holds the whole line from the start. UpdateText splits the line into units and schedules
 * RunDueSteps, which calls Type as often as the elapsed time demands. A nonzero schedule_ means a
 * line is under way; StopTyping clears it, and both starting and changing speed depend on that.
 */
#include "views/text_typer.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/render/rich_text.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "events/display_events.h"
#include "settings/display_preferences.h"

#include <algorithm>
#include <cmath>

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<TextTyper>("TextTyper").Field("startDelay", &TextTyper::startDelay);

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray continuation byte stands alone
}

}  // namespace

// Puts an empty unit at each end, so "Hé" becomes "", "H", "é", "". The first and last steps
// therefore take time but reveal nothing. A sequence cut off at the end of the line is clamped to
// the bytes left.
std::vector<std::string> TextTyper::Units(const std::string& line) {
    std::vector<std::string> units{""};
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
        units.push_back(line.substr(i, n));
        i += n;
    }
    units.emplace_back();
    return units;
}

void TextTyper::OnCreate() { textComponent = GetComponent<engine::Text>(); }

TextTyper::TextTyper() { Subscribe(Events::DisplayEvents::OnUpdateTextDelay, this, &TextTyper::FollowTextDelay); }

void TextTyper::FollowTextDelay() {
    if (!schedule_) return;
    const float delay = Settings::DisplayPreferences::TextDelay();
    if (delay <= 0) {
        Continue();
        return;
    }
    // The steps typed so far stay; the rest come at the new interval.
    CancelScheduled(schedule_);
    stepInterval_ = double(delay) * STEP_PER_DELAY;
    // Due steps are counted from this start, so it moves together with the reset of stepsRun_; the
    // next step is one new interval away.
    scheduleStart_ = GetTime().GameTime() + stepInterval_;
    stepsRun_ = 0;
    schedule_ = ScheduleRepeating([this] { RunDueSteps(); }, float(stepInterval_), float(stepInterval_));
}

void TextTyper::UpdateText(const std::string& newText) {
    const float delay = Settings::DisplayPreferences::TextDelay();
    if (delay > 0) {
        // Must come first: StartTyping does nothing while an old schedule exists.
        StopTyping();
        textToType = newText;
        if (textComponent) textComponent->SetText(newText);
        SetShown("");
        lettersToType = Units(newText);
        StartTyping();
    } else {
        StopTyping();  // a line typing at a former speed must not go on over this one
        textToType = newText;
        if (textComponent) textComponent->SetText(newText);
        SetShown(newText);
    }
}

void TextTyper::Continue() {
    if (textComponent) textComponent->SetText(textToType);
    SetShown(textToType);
    StopTyping();
}

void TextTyper::SetShown(std::string text) {
    shown_ = std::move(text);
    if (!textComponent) return;
    // The element counts characters without their tags.
    textComponent->VisibleCharacters =
        shown_ == textComponent->GetText() ? -1 : int(engine::CountUtf8(engine::StripRichText(shown_)));
}

void TextTyper::StartTyping() {
    if (typing || schedule_) return;
    stepInterval_ = double(Settings::DisplayPreferences::TextDelay()) * STEP_PER_DELAY;
    scheduleStart_ = GetTime().GameTime() + startDelay;
    stepsRun_ = 0;
    schedule_ = ScheduleRepeating([this] { RunDueSteps(); }, startDelay, float(stepInterval_));
}

void TextTyper::StopTyping() {
    counter = 0;
    typing = false;
    if (schedule_) CancelScheduled(schedule_);
    schedule_ = 0;
}

void TextTyper::RunDueSteps() {
    // Steps due by now, the first one at the start; a frame longer than a step catches up.
    const double elapsed = GetTime().GameTime() - scheduleStart_ + 1e-7;
    // With a step of 0.03 s and 0.10 s elapsed, floor(3.33) + 1 = 4 steps are due. The tiny
    // addition above keeps rounding from losing a step that falls exactly on time.
    const long due = stepInterval_ > 0 ? long(std::floor(elapsed / stepInterval_)) + 1 : stepsRun_ + 1;
    // Type can end the line and clear schedule_; comparing with the remembered id stops the
    // catch-up then.
    const engine::ScheduledCallId mine = schedule_;
    do {
        Type();
        ++stepsRun_;
    } while (schedule_ == mine && mine != 0 && stepsRun_ < due);
}

// For "<b>Hi</b>" with the first '<' at unit 1, the next '<' is unit 6 and the result is 9, the
// closing '>'. Returns -1 if either is missing.
int TextTyper::SpanEnd(int open) const {
    const int n = int(lettersToType.size());
    int close = -1;  // the '<' of the closing tag
    for (int i = open + 1; i < n; ++i)
        if (lettersToType[i] == "<") {
            close = i;
            break;
        }
    if (close < 0) return -1;
    for (int i = close + 1; i < n; ++i)
        if (lettersToType[i] == ">") return i;
    return -1;
}

void TextTyper::Type() {
    if (counter >= int(lettersToType.size())) {
        StopTyping();
        return;
    }
    // Set at the first step, not when scheduled, so the start delay does not count as typing.
    typing = true;
    std::string unit = lettersToType[counter];
    if (unit == "<") {
        // A whole tagged span at once; a '<' that opens nothing is an ordinary character.
        if (const int end = SpanEnd(counter); end >= 0) {
            engine::log::Info("Encountered rich text tag; show the whole word.");
            while (counter < end) unit += lettersToType[++counter];
        }
    }
    if (!unit.empty()) SetShown(shown_ + unit);
    // After a tagged span the counter stands on its '>', and this moves past it.
    ++counter;
}

}  // namespace Larkspur::Moonhollow
