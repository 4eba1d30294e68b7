#include "back_tour.h"

#include "record.h"

#include "engine/input.h"
#include "engine/runtime.h"
#include "views/conversation.h"
#include "reader/rollback.h"
#include "story/game.h"

#include <charconv>

namespace Larkspur::Moonhollow::Play {

namespace {
constexpr int REFUSED_AFTER_FRAMES = 3;  // a press that starts no step within these was refused
constexpr double RETURN_SECONDS = 10;    // a step that has not shown its line by then has failed
constexpr int SHOT_FRAMES = 2;           // a picture is drawn the frame after the next
}  // namespace

bool BackTour::Parse(std::string_view text, int& afterLine, int& steps) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 1;
    };
    return number(text.substr(0, comma), afterLine) && number(text.substr(comma + 1), steps);
}

bool BackTour::Begin(int linesShown, engine::ScriptedInput& input, double now) {
    if (state_ != State::Waiting || linesShown != afterLine_) return false;
    state_ = State::Back;
    Press(input, now);
    return true;
}

void BackTour::Press(engine::ScriptedInput& input, double now) {
    auto* rollback = Rollback::Instance();
    from_ = rollback ? rollback->Current() : std::nullopt;
    frames_ = 0;
    pressedAt_ = now;
    input.Tap(state_ == State::Back ? engine::Key::PageUp : engine::Key::PageDown);
}

bool BackTour::Typing(engine::Runtime& runtime) const {
    auto* conversation = runtime.Scenes().FindFirstActive<Conversation>();
    return conversation && (conversation->IsTyping() || Conversation::timer < Conversation::INPUT_DEBOUNCE);
}

void BackTour::Act(engine::Runtime& runtime, engine::ScriptedInput& input, double now) {
    auto* rollback = Rollback::Instance();
    if (!rollback) {
        failure_ = "--back-at: the game has no way back";
        state_ = State::Done;
        return;
    }
    ++frames_;
    if (hold_ > 0) {  // the picture asked for is drawn before the next step
        --hold_;
        return;
    }
    bool moved = true;
    if (!stepTaken_) {
        if (rollback->IsRestoring()) {
            if (now - pressedAt_ > RETURN_SECONDS) {
                failure_ = "--back-at: a step did not show its line within 10 s";
                state_ = State::Done;
            }
            return;
        }
        if (settling_) {
            if (Typing(runtime) && now - pressedAt_ < RETURN_SECONDS) return;
            settling_ = false;
            hooks_.shot(state_ == State::Back ? "back" : "forward");
            hold_ = SHOT_FRAMES;
            stepTaken_ = true;
            return;
        }
        moved = rollback->Current() != from_;
        if (!moved && frames_ < REFUSED_AFTER_FRAMES) return;
        if (moved) {
            auto* game = Game::Instance();
            const std::string text = game ? game->currentLine().Speech : std::string();
            const bool back = state_ == State::Back;
            hooks_.emit(Record(nlohmann::json{{back ? "back" : "forward", text}}));
            taken_ += back ? 1 : -1;
            settling_ = true;
            return;
        }
    }
    stepTaken_ = false;
    // Back until K steps or the first line; then forward as many.
    if (state_ == State::Back) {
        if (!moved || taken_ == steps_) state_ = State::Forward;
    } else if (!moved) {
        failure_ = "--back-at: a step forward was refused";
        state_ = State::Done;
        return;
    }
    if (state_ == State::Forward && taken_ == 0) {
        state_ = State::Done;
        return;
    }
    Press(input, now);
}

}  // namespace Larkspur::Moonhollow::Play
