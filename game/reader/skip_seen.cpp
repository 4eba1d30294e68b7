#include "reader/skip_seen.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "events/conversation_events.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "scenes/scene_controller.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

using namespace Events;

namespace {
const auto REGISTERED = engine::RegisterComponent<SkipSeen>("SkipSeen");

bool Switching() {
    auto* controller = SceneControl::SceneController::Instance();
    return controller && controller->IsSwitching();
}
}  // namespace

SkipSeen::SkipSeen() {
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &SkipSeen::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &SkipSeen::Player);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &SkipSeen::Character);
    Subscribe(ConversationEvents::OnInterrupt, this, &SkipSeen::Interrupt);
    Subscribe(ConversationEvents::OnShowChoices, this, &SkipSeen::ChoicesShown);
    Subscribe(MenuEvents::OnGotoTitle, this, &SkipSeen::ToTitle);
    Subscribe(StoryEvents::OnSkipSeen, this, &SkipSeen::Start);
}

void SkipSeen::OnCreate() {
    if (file.empty()) file = SeenLines::DefaultFile();
    std::string error;
    lines_ = SeenLines::Read(file, &error);
    if (!error.empty())
        engine::log::Error("The list of lines already read ({}) can't be used: {}. It starts afresh.", file.string(),
                           error);
}

void SkipSeen::LineShown(const std::string& text) {
    const auto& status = StoryStatus::Current();
    const auto key = SeenLines::KeyOf(status.Player, text);
    onScreenSeen_ = lines_.Contains(key);
    // The skip to the next choice flashes lines past unread: they don't count.
    if (!status.Skipping && lines_.Add(key)) dirty_ = true;
    awaitingLine_ = false;
    sinceStep_ = 0;
}

void SkipSeen::Flush() {
    if (!dirty_) return;
    std::string error;
    if (!lines_.Write(file, &error)) {
        if (!writeFailed_) engine::log::Error("The list of lines already read could not be written: {}", error);
        writeFailed_ = true;
        return;
    }
    dirty_ = false;
}

void SkipSeen::ChoicesShown(const std::vector<ink::Choice>&) {
    Stop();
    Flush();
}

void SkipSeen::ToTitle() {
    Stop();
    Flush();
}

void SkipSeen::Start() {
    const auto& status = StoryStatus::Current();
    auto* game = Game::Instance();
    if (on_ || !status.Loaded || status.Paused || status.Skipping || status.ChoiceCount > 0 || !game ||
        game->isQuiz() || game->isFinished())
        return;
    on_ = true;
    startedAt_ = GetTime().FrameCount();
    engine::log::Info("Skipping the lines read before.");
    Advance();  // the line on screen is read now
}

void SkipSeen::Stop() {
    if (!on_) return;
    on_ = false;
    awaitingLine_ = false;
    engine::log::Info("The skip of read lines ends.");
}

bool SkipSeen::Advance() {
    if (Switching()) return false;  // the line after a room change comes with the room
    awaitingLine_ = true;
    sinceStep_ = 0;
    StoryEvents::Continue();
    return true;
}

void SkipSeen::OnUpdate() {
    if (!on_) return;
    const auto& input = GetInput();
    if (GetTime().FrameCount() != startedAt_ && (input.AnyKeyDown() || input.PointerDown())) {
        Stop();
        return;
    }
    const auto& status = StoryStatus::Current();
    auto* game = Game::Instance();
    if (!status.Loaded || status.Paused || status.ChoiceCount > 0 || status.Map != MapStatus::Closed || !game ||
        game->isQuiz() || game->isFinished()) {
        Stop();
        return;
    }
    sinceStep_ += GetTime().DeltaTime();
    if (Switching()) {
        sinceStep_ = 0;
        return;
    }
    if (awaitingLine_) {
        if (sinceStep_ > MAX_WAIT_FOR_LINE) Stop();  // a minigame or the map took over
        return;
    }
    if (!onScreenSeen_) {
        Stop();  // the first line never read before: it is read as usual
        return;
    }
    if (sinceStep_ >= SECONDS_PER_LINE) Advance();
}

}  // namespace Larkspur::Moonhollow
