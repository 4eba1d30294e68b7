#pragma once
// A yes-or-no question over whatever is on screen ("_Confirm"): quitting with
// progress not saved, a quick load over it. The story waits under it; the
// "no" answer (also Escape) is selected first, so a stray Return keeps things
// as they are.
//
//   Confirmation::Instance()->Ask({"Quit the game?", hint, "Quit", "Stay", [] { ... }});
#include "engine/handle.h"
#include "engine/ui/ui_events.h"
#include "events/singleton.h"
#include "views/view.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow {

class Confirmation : public Utils::Singleton<Confirmation> {
public:
    static constexpr const char* SCENE = "_Confirm";

    struct Question {
        std::string Text;
        std::string Hint;
        std::string Yes;
        std::string No;
        std::function<void()> OnYes;
    };

    // False (and nothing asked) while another question is up.
    bool Ask(Question question);
    // Closes the question; a yes then does what was asked.
    void Answer(bool yes);
    bool IsOpen() const { return open_; }
    const Question& Asked() const { return question_; }

private:
    Question question_;
    bool open_ = false;
    bool pausedStory_ = false;
};

// The screen itself: the question, a hint under it, and the two answers.
class ConfirmationScreen : public View, public engine::CancelHandler {
public:
    engine::Handle<engine::Text> question;
    engine::Handle<engine::Text> hint;
    engine::Handle<engine::Button> yesButton;
    engine::Handle<engine::Button> noButton;

    ConfirmationScreen();
    void OnCancel(engine::BaseEventData& e) override;

protected:
    void OnStart() override;

private:
    void Yes() { Answer(true); }
    void No() { Answer(false); }
    void Answer(bool yes);
    bool answered_ = false;
};

}  // namespace Larkspur::Moonhollow
