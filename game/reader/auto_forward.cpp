/*
 * Moves the story on by itself once a line has been typed out and left up long enough to read. The
 * speech events record each line's length through LineShown; OnUpdate then counts the time and
 * raises Continue once per line. Player input, a quiz, choices or a return to the title switch it
 * off, whereas pausing, skipping or an unloaded story only hold the count.
 */
#include "reader/auto_forward.h"

#include "engine/fields.h"
#include "engine/prefs.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "events/conversation_events.h"
#include "events/menu_events.h"
#include "events/story_status.h"
#include "story/game.h"
#include "views/conversation.h"

#include <algorithm>
#include <cstdint>

namespace Larkspur::Moonhollow {

using namespace Events;

namespace {
const auto REGISTERED = AutoForward::RegisterFields(engine::RegisterComponent<AutoForward>("AutoForward"));

// Characters as the reader sees them: UTF-8 sequences count once.
std::size_t VisibleLength(const std::string& text) {
    // Skips UTF-8 continuation bytes, whose top two bits are 10. An "é" is stored as C3 A9: C3 is
    // counted and A9 is not, giving 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

AutoForward::AutoForward() {
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &AutoForward::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &AutoForward::Player);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &AutoForward::Character);
    Subscribe(ConversationEvents::OnInterrupt, this, &AutoForward::Interrupt);
    Subscribe(ConversationEvents::OnShowChoices, this, &AutoForward::ChoicesShown);
    Subscribe(MenuEvents::OnGotoTitle, this, &AutoForward::Quit);
}

float AutoForward::WaitFor(std::size_t characters, float pace) {
    // The pace scales the base wait as well: 50 characters take 1 + 2 = 3 seconds at pace 1 and 6
    // seconds at pace 2.
    return (BASE_WAIT + WAIT_PER_CHARACTER * static_cast<float>(characters)) * pace;
}

float AutoForward::StoredPace() {
    return engine::PreferenceStore::Current().GetFloatInRange(PACE_PREF, 1.0f, 0.5f, 2.0f);
}

void AutoForward::SetOn(bool on) {
    // Switching to the state it is already in raises no event and leaves the wait under way
    // untouched.
    if (on == on_) return;
    on_ = on;
    waited_ = 0;
    armedAt_ = on ? GetTime().FrameCount() : -1;
    OnChanged.Raise(on);
}

// Runs even while auto-forward is off, so switching it on in the middle of a line can still
// forward that line.
void AutoForward::LineShown(const std::string& line) {
    pending_ = true;
    characters_ = VisibleLength(line);
    waited_ = 0;
}

void AutoForward::OnUpdate() {
    if (!on_) return;
    const auto& input = GetInput();
    // The frame in which it was switched on is left out; otherwise the same click or key press
    // would switch it straight off again.
    if (GetTime().FrameCount() != armedAt_ && (input.AnyKeyDown() || input.PointerDown())) {
        SetOn(false);
        return;
    }
    auto* game = Game::Instance();
    if (game && game->isQuiz()) {
        SetOn(false);
        return;
    }
    const auto& status = StoryStatus::Current();
    if (!pending_ || !status.Loaded || status.Paused || status.Skipping || status.ChoiceCount > 0) return;
    auto* conversation = GetRuntime().Scenes().FindFirstActive<Conversation>();
    if (!conversation || conversation->IsTyping()) {
        waited_ = 0;  // the wait starts when the typing ends
        return;
    }
    // The wait is worked out once, when the typing ends, not read from the preferences every frame.
    if (waited_ == 0) waitFor_ = WaitFor(characters_, StoredPace());
    waited_ += GetTime().DeltaTime();
    if (waited_ < waitFor_) return;
    // Cleared before Continue: if the next line arrives during that call, LineShown sets the flag
    // again, and clearing it afterwards would lose that line.
    pending_ = false;
    ConversationEvents::Continue();
}

}  // namespace Larkspur::Moonhollow
