#include "reader/speaker_nameplate.h"

#include "engine/fields.h"
#include "engine/prefs.h"
#include "engine/ui/graphic.h"
#include "events/conversation_events.h"
#include "events/ui_events.h"
#include "reader/history_log.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

using namespace Events;

namespace {
const auto REGISTERED =
    engine::RegisterComponent<SpeakerNameplate>("SpeakerNameplate").Field("nameText", &SpeakerNameplate::nameText);
}

SpeakerNameplate::SpeakerNameplate() {
    Subscribe(ConversationEvents::OnNPCSpeech, this, &SpeakerNameplate::Character);
    Subscribe(ConversationEvents::OnInterrupt, this, &SpeakerNameplate::Interrupt);
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &SpeakerNameplate::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &SpeakerNameplate::Player);
    Subscribe(ConversationEvents::OnShowChoices, this, &SpeakerNameplate::Choices);
}

bool SpeakerNameplate::Enabled() { return engine::PreferenceStore::Current().GetInt(PREF, 1) != 0; }

void SpeakerNameplate::OnStart() { Clear(); }

void SpeakerNameplate::ShowName(const std::string& charName) {
    if (!Enabled() || charName.empty()) {
        Clear();
        return;
    }
    shown_ = HistoryLog::DisplayNameOf(charName);
    if (auto* text = nameText.Get()) text->SetText(shown_);
    Show();
}

void SpeakerNameplate::Interrupt(const std::string& line) {
    auto* game = Game::Instance();
    if (game && game->currentLine().Speech == line)
        ShowName(game->currentLine().Speaker);
    else
        Clear();
}

void SpeakerNameplate::Clear() {
    shown_.clear();
    Hide();
}

}  // namespace Larkspur::Moonhollow
