#pragma once
// The protagonist selection that starts a new game: a page over the title with
// one option per protagonist. On a desktop a click starts the game; on a phone
// or tablet the first tap selects and a second tap confirms.
#include "data/enums.h"
#include "views/menu_view.h"
#include "views/choices.h"

namespace engine {
class Button;
}

namespace Larkspur::Moonhollow {

class ChooseCharacterView : public MenuView {
public:
    ChooseCharacterView();
    // An on-screen way back for the pointer, doing what cancel does.
    engine::Handle<engine::Button> backButton;

    // Silences the music while the player chooses.
    void Refresh() override;
    // Music back on, then the page closes.
    void Back() override;
    void CloseScreen();

protected:
private:
    bool closing_ = false;
};

class CharacterOption : public ChoiceView, public engine::SubmitHandler {
public:
    Data::Protagonist character = Data::Protagonist::Pimsy;
    // Return, keypad Enter or Space on the selected option picks it.
    void OnSubmit(engine::BaseEventData& e) override;
};

class CharacterChoiceGroup : public ChoiceGroup {
public:
    void MakeChoice(int i) override;
    bool IsChoiceOn(int i) const;
    void PlayGame();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool started_ = false;
};

}  // namespace Larkspur::Moonhollow
