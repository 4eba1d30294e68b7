#include "views/text_typer.h"

#include "engine/fields.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/render/rich_text.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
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

uint32_t DecodeFirst(const std::string& s) {
    if (s.empty()) return 0;
    const auto b = [&](std::size_t i) { return i < s.size() ? uint32_t(static_cast<unsigned char>(s[i]) & 0x3F) : 0u; };
    const unsigned char lead = static_cast<unsigned char>(s[0]);
    switch (SequenceLength(lead)) {
    case 2:
        return (uint32_t(lead & 0x1F) << 6) | b(1);
    case 3:
        return (uint32_t(lead & 0x0F) << 12) | (b(1) << 6) | b(2);
    case 4:
        return (uint32_t(lead & 0x07) << 18) | (b(1) << 12) | (b(2) << 6) | b(3);
    default:
        return lead;
    }
}

std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = text.find(' ', start);
        out.push_back(text.substr(start, space - start));
        if (space == std::string::npos) return out;
        start = space + 1;
    }
}
}  // namespace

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

void TextTyper::OnCreate() {
    textComponent = GetComponent<engine::Text>();
    if (textComponent) font = textComponent->Font;
}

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
    scheduleStart_ = GetTime().GameTime() + stepInterval_;
    stepsRun_ = 0;
    schedule_ = ScheduleRepeating([this] { RunDueSteps(); }, float(stepInterval_), float(stepInterval_));
}

void TextTyper::UpdateText(const std::string& newText) {
    const float delay = Settings::DisplayPreferences::TextDelay();
    if (delay > 0) {
        StopTyping();
        textToType = newText;
        if (textComponent) textComponent->SetText(newText);
        SetShown("");
        lettersToType = Units(newText);
        words = SplitAtSpaces(newText);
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
    currentLineWidth = 0;
    counter = 0;
    wordIndex = 0;
    typing = false;
    if (schedule_) CancelScheduled(schedule_);
    schedule_ = 0;
}

void TextTyper::RunDueSteps() {
    // Steps due by now, the first one at the start; a frame longer than a step catches up.
    const double elapsed = GetTime().GameTime() - scheduleStart_ + 1e-7;
    const long due = stepInterval_ > 0 ? long(std::floor(elapsed / stepInterval_)) + 1 : stepsRun_ + 1;
    const engine::ScheduledCallId mine = schedule_;
    do {
        Type();
        ++stepsRun_;
    } while (schedule_ == mine && mine != 0 && stepsRun_ < due);
}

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
    typing = true;
    std::string unit = lettersToType[counter];
    if (unit == "<") {
        // A whole tagged span at once; a '<' that opens nothing is an ordinary character.
        if (const int end = SpanEnd(counter); end >= 0) {
            engine::log::Info("Encountered rich text tag; show the whole word.");
            while (counter < end) unit += lettersToType[++counter];
        }
    }
    if (!unit.empty()) {
        currentLineWidth += GetWidth(unit);
        if (unit == " ") ++wordIndex;
    }
    if (!unit.empty()) SetShown(shown_ + unit);
    ++counter;
}

float TextTyper::GetContainerWidth() const {
    auto* rect = GetComponent<engine::RectTransform>();
    const float width = rect ? rect->Size().X : 0;
    return std::max(300.0f, width - 20);
}

float TextTyper::GetWidth(const std::string& character) const {
    auto* graphics = engine::Graphics::For(GetRuntime());
    if (!graphics || !textComponent) return 0;
    engine::Font* face =
        graphics->Fonts().Get(font, std::max(1, int(std::lround(textComponent->FontSize))), engine::FontStyle::Regular);
    if (!face) return 0;
    return float(face->Advance(DecodeFirst(character))) / GetContainerWidth();
}

}  // namespace Larkspur::Moonhollow
