#pragma once
// The conversation: puts each story line in the right bubble and gates the
// player's continue input (0.4 s after a line appears; a first input while
// the line types only finishes it). Also the skip button and the area whose
// click or tap continues.
#include "data/story_line.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/ui_events.h"
#include "views/view.h"

#include <string>
#include <vector>

namespace ink {
struct Choice;
}

namespace Larkspur::Moonhollow {

class NarratorSpeechView;
class NPCSpeechView;
class PlayerSpeechView;
class InterruptView;

class Conversation : public View {
public:
    Conversation();
    static constexpr float INPUT_DEBOUNCE = 0.4f;
    // Seconds since the last line was shown; one for the whole game.
    static inline float timer = 0;

    bool canContinue = false;
    engine::Handle<Moonhollow::NarratorSpeechView> NarratorSpeechView;
    engine::Handle<Moonhollow::PlayerSpeechView> PlayerSpeechView;
    engine::Handle<Moonhollow::InterruptView> InterruptView;
    engine::Handle<Moonhollow::NPCSpeechView> NPCSpeechView;

    void Continue();
    bool IsTyping() const;
    void FinishTyping();
    void HideAll();

    void ShowChoices(const std::vector<ink::Choice>& choices);
    void ShowInterruptSpeech(const std::string& line);
    void ShowPlayerSpeech(const std::string& speakerName, const std::string& line, const Data::LineTags& tags);
    void ShowNPCSpeech(const std::string& line, const std::string& speakerName, const Data::LineTags& tags);
    void ShowPlayerWithMood(const Data::LineTags& tags);
    void ShowNarratorSpeech(const std::string& line, const Data::LineTags& tags);
    void SetNPCSpeech(Moonhollow::NPCSpeechView* view);

protected:
    void OnUpdate() override;

private:
    void LineShown();
    // While the in-game menu is unfolded, Return and Space are for its buttons.
    void MenuUnfolded() { menuUnfolded_ = true; }
    void MenuFolded() { menuUnfolded_ = false; }
    bool menuUnfolded_ = false;
};

// The skip button: on to the next choice.
class Skip : public View {
public:
    Skip();
    void OnClick();

protected:
    void OnCreate() override;
};

// A click or tap on the conversation area (anything under it that does not
// take the pointer itself) continues, as Return or Space do.
class ContinueArea : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace Larkspur::Moonhollow
