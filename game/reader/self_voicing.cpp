#include "reader/self_voicing.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/rich_text.h"
#include "engine/ui/event_system.h"
#include "events/conversation_events.h"
#include "ink/story.h"
#include "reader/control_description.h"
#include "reader/history_log.h"
#include "settings/reading_aids.h"
#include "story/parser.h"

#include <fmt/format.h>

namespace Larkspur::Moonhollow {

using namespace Events;
using Settings::ReadingAids;

namespace {
const auto REGISTERED =
    SelfVoicing::RegisterFields(engine::RegisterComponent<SelfVoicing>("SelfVoicing").Field("key", &SelfVoicing::key));

// "1: Mint. 2: Sage." The voice pauses at the full stop an option may lack.
std::string OptionsText(const std::vector<ink::Choice>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        std::string option = engine::StripRichText(choices[i].Text);
        const bool ends = !option.empty() && std::string_view(".!?").find(option.back()) != std::string_view::npos;
        text += fmt::format("{}{}: {}{}", i ? " " : "", i + 1, option, ends ? "" : ".");
    }
    return text;
}
}  // namespace

SelfVoicing::SelfVoicing() {
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &SelfVoicing::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &SelfVoicing::Player);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &SelfVoicing::Character);
    Subscribe(ConversationEvents::OnInterrupt, this, &SelfVoicing::Interrupt);
    Subscribe(ConversationEvents::OnShowChoices, this, &SelfVoicing::Offered);
    Subscribe(ConversationEvents::OnShowQuiz, this, &SelfVoicing::Quiz);
    Subscribe(ReadingAids::OnSelfVoicingChanged, this, &SelfVoicing::SettingChanged);
}

void SelfVoicing::OnCreate() {
    Singleton::OnCreate();
    on_ = ReadingAids::SelfVoicing();
}

void SelfVoicing::OnDisable() {
    if (voice_) voice_->Stop();
}

void SelfVoicing::UseVoice(std::unique_ptr<engine::Voice> voice) {
    voice_ = std::move(voice);
    triedSystemVoice_ = true;
}

void SelfVoicing::SetOn(bool on) {
    if (on == on_) return;
    ReadingAids::SetSelfVoicing(on);
    engine::PreferenceStore::Current().Save();
    SettingChanged(on);
}

void SelfVoicing::SettingChanged(bool on) {
    on_ = on;
    engine::log::Info("Self-voicing is {}", on ? "on" : "off");
    if (on) {
        Say("Self-voicing on.", engine::SpeechUrgency::Interrupt);
        // What has the focus now is read at the next frame.
        focused_ = nullptr;
        focusedDescription_.clear();
    } else if (voice_) {
        voice_->Stop();
    }
}

void SelfVoicing::Say(const std::string& text, engine::SpeechUrgency urgency) {
    if (!on_ || text.empty()) return;
    if (!voice_ && !triedSystemVoice_) {
        triedSystemVoice_ = true;  // one attempt a run: a missing service stays missing
        voice_ = engine::OpenSystemVoice("moonhollow");
    }
    if (voice_) voice_->Say(text, urgency);
}

void SelfVoicing::Line(const std::string& speaker, const std::string& line) {
    const std::string words = engine::StripRichText(line);
    Say(speaker.empty() ? words : speaker + ": " + words, engine::SpeechUrgency::Queue);
    lastWasControl_ = false;
}

void SelfVoicing::Player(const std::string& speaker, const std::string& line, const Tags&) {
    Line(HistoryLog::DisplayNameOf(speaker), line);
}

void SelfVoicing::Character(const std::string& line, const std::string& speaker, const Tags&) {
    Line(HistoryLog::DisplayNameOf(speaker), line);
}

void SelfVoicing::Interrupt(const std::string& line) { Line(HistoryLog::SpeakerOfShownLine(line), line); }

void SelfVoicing::Offered(const std::vector<ink::Choice>& choices) {
    if (choices.empty()) return;
    Say("Choose. " + OptionsText(choices), engine::SpeechUrgency::Queue);
    lastWasControl_ = false;
}

void SelfVoicing::Quiz(const std::string& line, const std::vector<ink::Choice>& choices) {
    // A quiz the story opens with its marker line has no question of its own to read.
    if (line != Utils::Parser::QUIZ_SPEAKER) Line("", line);
    Offered(choices);
}

void SelfVoicing::OnUpdate() {
    if (GetInput().GetKeyUp(key)) SetOn(!on_);
    if (on_) FollowFocus();
}

void SelfVoicing::FollowFocus() {
    auto* system = engine::EventSystem::Current(GetRuntime());
    engine::GameObject* selected = system ? system->Selected() : nullptr;
    if (!selected || !selected->ActiveInHierarchy()) {
        focused_ = nullptr;
        return;
    }
    // The same control says its words again only when they change (a value stepped, a switch flipped).
    std::string description = DescribeControl(*selected);
    if (selected == focused_.Get() && description == focusedDescription_) return;
    focused_ = selected;
    focusedDescription_ = description;
    Say(description, lastWasControl_ ? engine::SpeechUrgency::Interrupt : engine::SpeechUrgency::Queue);
    lastWasControl_ = true;
}

}  // namespace Larkspur::Moonhollow
