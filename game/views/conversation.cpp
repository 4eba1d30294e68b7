/*
 * Shows one story line at a time and decides when the player may move on. Story events arrive
 * through the subscriptions made in the constructor; the handler for a line clears the old one
 * with HideAll, fills its bubble and ends with LineShown, which opens the gate for input. A click
 * on ContinueArea travels as a conversation event to Continue, which drops it, finishes the typing
 * or passes it on to the story. Character lines differ: their bubble shows itself and reports in
 * through SetNPCSpeech, so it may be null at any time.
 */
#include "views/conversation.h"

#include "engine/fields.h"
#include "engine/prefs.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/conversation_events.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"
#include "views/speech_views.h"
#include "views/story_link.h"

namespace Larkspur::Moonhollow {

using Events::AudioEvents;
using Events::ConversationEvents;
using Events::MenuEvents;
using Events::StoryEvents;
using Events::UIEvents;

namespace {
// NPCSpeechView is not among the fields, because SetNPCSpeech supplies it while the game runs.
const auto CONVERSATION = engine::RegisterComponent<Conversation>("Conversation")
                              .Field("NarratorSpeechView", &Conversation::NarratorSpeechView)
                              .Field("PlayerSpeechView", &Conversation::PlayerSpeechView)
                              .Field("InterruptView", &Conversation::InterruptView);
const auto SKIP = engine::RegisterComponent<Skip>("Skip");
const auto AREA = engine::RegisterComponent<ContinueArea>("ContinueArea");
}  // namespace

Conversation::Conversation() {
    Subscribe(UIEvents::OnHide, this, &Conversation::Hide);
    Subscribe(UIEvents::OnShow, this, &Conversation::Show);
    Subscribe(ConversationEvents::OnShowChoices, this, &Conversation::ShowChoices);
    Subscribe(ConversationEvents::OnInterrupt, this, &Conversation::ShowInterruptSpeech);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &Conversation::ShowPlayerSpeech);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &Conversation::ShowNPCSpeech);
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &Conversation::ShowNarratorSpeech);
    Subscribe(ConversationEvents::OnContinue, this, &Conversation::Continue);
    Subscribe(ConversationEvents::OnSetNPCSpeech, this, &Conversation::SetNPCSpeech);
    Subscribe(MenuEvents::OnExpand, this, &Conversation::MenuUnfolded);
    Subscribe(MenuEvents::OnCollapse, this, &Conversation::MenuFolded);
}

void Conversation::OnUpdate() {
    // The clock stands still while continuing is not allowed, for instance during choices.
    if (canContinue) timer += GetTime().DeltaTime();
}

void Conversation::Continue() {
    // An early press is dropped, not queued: with the timer at 0.3 nothing happens, from 0.4 on
    // the press counts.
    if (timer < INPUT_DEBOUNCE || menuUnfolded_) return;
    // While the room changes the story waits for it: the line after the change
    // is shown once the room is up, and a press now would step past it (and
    // bring characters on before their room is there).
    if (auto* controller = SceneControl::SceneController::Instance(); controller && controller->IsSwitching()) return;
    if (IsTyping()) {
        FinishTyping();  // the timer runs on: the next input may advance
        return;
    }
    if (!canContinue) {
        engine::log::Warning("Can't continue the game.");
        return;
    }
    // Reset before the story moves, so a second press within 0.4 s cannot step again even if no
    // new line has come yet.
    timer = 0;
    StoryEvents::Continue();
}

bool Conversation::IsTyping() const {
    return (PlayerSpeechView && PlayerSpeechView->IsTyping()) ||
           (NarratorSpeechView && NarratorSpeechView->IsTyping()) || (InterruptView && InterruptView->IsTyping()) ||
           (NPCSpeechView && NPCSpeechView->IsTyping());
}

// Finishes only the first view found typing, so one press completes one bubble.
void Conversation::FinishTyping() {
    if (PlayerSpeechView && PlayerSpeechView->IsTyping())
        PlayerSpeechView->FinishTyping();
    else if (InterruptView && InterruptView->IsTyping())
        InterruptView->FinishTyping();
    else if (NarratorSpeechView && NarratorSpeechView->IsTyping())
        NarratorSpeechView->FinishTyping();
    else if (NPCSpeechView && NPCSpeechView->IsTyping())
        NPCSpeechView->FinishTyping();
}

// Hiding the player's view also takes the portrait away, so handlers that want it must show it
// again afterwards. The character's bubble is not touched here; it hides by its own subscriptions.
void Conversation::HideAll() {
    if (!PlayerSpeechView || !NarratorSpeechView || !InterruptView) {
        engine::log::Error("Requires ChoiceView and SpeechViews.");
        return;
    }
    PlayerSpeechView->Hide();
    NarratorSpeechView->Hide();
    InterruptView->Hide();
    canContinue = false;
}

void Conversation::LineShown() {
    canContinue = true;
    timer = 0;
}

// Choices only clear the last line. There is no LineShown call, so the gate stays shut until the
// next line.
void Conversation::ShowChoices(const std::vector<ink::Choice>&) { HideAll(); }

void Conversation::ShowInterruptSpeech(const std::string& line) {
    HideAll();
    if (InterruptView) InterruptView->Show(line);
    LineShown();
}

void Conversation::ShowPlayerSpeech(const std::string& speakerName, const std::string& line,
                                    const Data::LineTags& tags) {
    HideAll();
    if (PlayerSpeechView) {
        if (!speakerName.empty())
            PlayerSpeechView->ShowWithTalker(speakerName, line, tags);
        else
            PlayerSpeechView->ShowWithoutTalker(line);
    }
    LineShown();
}

// The text and the speaker are ignored here. This handler adds only the player's reaction and
// opens the gate for input.
void Conversation::ShowNPCSpeech(const std::string&, const std::string&, const Data::LineTags& tags) {
    HideAll();
    ShowPlayerWithMood(tags);
    LineShown();
}

// With a mood, the portrait appears without its bubble; an empty mood hides both.
void Conversation::ShowPlayerWithMood(const Data::LineTags& tags) {
    if (!PlayerSpeechView) return;
    const std::string mood = tags.PlayerMood();
    if (mood.empty())
        PlayerSpeechView->Hide();
    else
        PlayerSpeechView->ShowReaction(StoryLink::CurrentPlayer(), mood);
}

void Conversation::ShowNarratorSpeech(const std::string& line, const Data::LineTags&) {
    HideAll();
    if (NarratorSpeechView) NarratorSpeechView->Show(line);
    LineShown();
}

void Conversation::SetNPCSpeech(Moonhollow::NPCSpeechView* view) { NPCSpeechView = view; }

// Skip

Skip::Skip() {
    Subscribe(UIEvents::OnShowSkipButton, this, &Skip::Show);
    Subscribe(UIEvents::OnHideSkipButton, this, &Skip::Hide);
}

void Skip::OnCreate() {
    View::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &Skip::OnClick);
}

void Skip::OnClick() {
    AudioEvents::Click();
    // A preference that was never stored reads as 0 and gives the plain skip.
    if (engine::PreferenceStore::Current().GetInt(StoryEvents::SKIP_SEEN_ONLY_PREF, 0) > 0)
        StoryEvents::SkipSeen();
    else
        StoryEvents::Skip();
}

// ContinueArea

void ContinueArea::OnPointerClick(engine::PointerEventData& e) {
    e.Used = true;
    ConversationEvents::Continue();
}

}  // namespace Larkspur::Moonhollow
