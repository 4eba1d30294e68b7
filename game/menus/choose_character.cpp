/*
 * Starts a new game from the choice of a protagonist, or gives the title back. The view silences
 * the music when refreshed; an option hands its slot number to the group, whose MakeChoice loads
 * the story and goes on to PlayGame. Both ways out end in ChooseCharacterEvents::Hide, but leaving
 * without a game also resumes the music and refreshes the menus. The latches closing_ and started_
 * keep repeated input from going either way twice.
 */
#include "choose_character.h"

#include "engine/fields.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "events/ui_events.h"
#include "scenes/screen_openers.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

using Events::AudioEvents;
using Events::ChooseCharacterEvents;

namespace {
const auto VIEW = engine::RegisterComponent<ChooseCharacterView>("ChooseCharacterView")
                      .Field("backButton", &ChooseCharacterView::backButton);
// choiceGroupView is inherited, so its plain member pointer has the base class's type; the cast
// turns it into a member pointer of CharacterOption.
const auto OPTION =
    engine::RegisterComponent<CharacterOption>("CharacterOption")
        .Field("choiceGroupView",
               static_cast<engine::Handle<ChoiceGroup> CharacterOption::*>(&CharacterOption::choiceGroupView))
        .Field("character", &CharacterOption::character);
const auto GROUP =
    engine::RegisterComponent<CharacterChoiceGroup>("CharacterChoiceGroup")
        .Field("choiceViews", static_cast<std::vector<engine::Handle<ChoiceView>> CharacterChoiceGroup::*>(
                                  &CharacterChoiceGroup::choiceViews));

// The position in this list is the option's slot: Digit1 picks slot 0, Digit2 slot 1.
constexpr engine::Key DIGITS[] = {engine::Key::Digit1, engine::Key::Digit2};
}  // namespace

// ChooseCharacterView

ChooseCharacterView::ChooseCharacterView() {
    Subscribe(&backButton, &engine::Button::OnClick, this, &ChooseCharacterView::Back);
}

void ChooseCharacterView::Refresh() { AudioEvents::Silence(); }

// The latch matters while the fade is still running: a second cancel would otherwise resume the
// music and close the page again.
void ChooseCharacterView::Back() {
    if (closing_) return;
    closing_ = true;
    AudioEvents::Resume();
    CloseScreen();
}

// Leaves the music alone, which is why Back resumes it first. The page is hidden from the fade's
// callback, not at once.
void ChooseCharacterView::CloseScreen() {
    Events::MenuEvents::Refresh();
    TweenOut();
    FadeOut([] { ChooseCharacterEvents::Hide(); });
}

// CharacterOption

void CharacterOption::OnSubmit(engine::BaseEventData& e) {
    e.Used = true;
    if (choiceGroupView) choiceGroupView->MakeChoice(choice.Index);
}

// CharacterChoiceGroup

void CharacterChoiceGroup::OnStart() {
    ChoiceGroup::OnStart();
    // Each option answers with its own slot. After every option's creation
    // step, which leaves its toggle switched off.
    for (std::size_t k = 0; k < choiceViews.size(); ++k)
        if (choiceViews[k]) {
            // Empty slots are skipped but still counted, so Index stays the position that
            // MakeChoice looks up in choiceViews.
            choiceViews[k]->choice.Index = int(k);
            choiceViews[k]->choiceGroupView = engine::Handle<ChoiceGroup>(this);
        }
    SetupChoices();
}

void CharacterChoiceGroup::OnUpdate() {
    ChoiceGroup::OnUpdate();
    // Keys 1 and 2 pick an option, as they do for the story's choices.
    const auto& keys = GetRuntime().GetInput();
    for (int k = 0; k < int(std::size(DIGITS)) && k < int(choiceViews.size()); ++k)
        if (keys.GetKeyUp(DIGITS[k])) {
            MakeChoice(k);
            return;
        }
}

bool CharacterChoiceGroup::IsChoiceOn(int i) const {
    if (i < 0 || i >= int(choiceViews.size()) || !choiceViews[i]) return false;
    auto* t = choiceViews[i]->toggle();
    return t && t->IsOn();
}

// On a desktop a filled slot starts the game at once; on a mobile device CanConfirmChoice must
// agree first. Clicks, submits and number keys can all come through here, so the slot is checked
// in this one place.
void CharacterChoiceGroup::MakeChoice(int i) {
    if (started_ || i < 0 || i >= int(choiceViews.size()) || !choiceViews[i]) return;
    if (!IsMobile() || CanConfirmChoice(i)) {
        auto* option = dynamic_cast<CharacterOption*>(choiceViews[i].Get());
        if (!option) {
            engine::log::Error("Choice {} of the protagonist selection is no character option.", i);
            return;
        }
        auto* game = Game::Instance();
        if (!game) return;
        started_ = true;  // one game per selection, however often the option is clicked
        try {
            game->LoadStory(option->character);
        } catch (const std::exception& e) {
            // A broken or missing story: say so and give the title back rather than
            // leave the player on a selection that leads nowhere.
            engine::log::Error("The story of {} cannot be played: {}", Data::Name(option->character), e.what());
            Events::UIEvents::Notice("This story cannot be played: it is missing or damaged.");
            // Back resumes the music, refreshes the menus and fades the page out. With no view
            // above the group, the same steps are taken here without the fade.
            if (auto* view = Object().GetComponentInParent<ChooseCharacterView>())
                view->Back();
            else {
                AudioEvents::Resume();
                Events::MenuEvents::Refresh();
                ChooseCharacterEvents::Hide();
            }
            return;
        }
        PlayGame();
        return;
    }
    if (IsChoiceOn(i)) SetChoice(i);
}

// Relies on MakeChoice having loaded the story. The title's music is replaced by "Silence" rather
// than resumed, unlike on the way back.
void CharacterChoiceGroup::PlayGame() {
    AudioEvents::Click();
    AudioEvents::PlayMusic("Silence");
    if (auto* game = Game::Instance()) game->BeginOrRestart();
    ChooseCharacterEvents::Hide();
}

}  // namespace Larkspur::Moonhollow
