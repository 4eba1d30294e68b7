/*
 * Shows the state of the duel around the cards. Stage and the two score labels subscribe to the
 * duel's events in their constructors, while the discard pile and the villain's hand are changed
 * by direct calls, and TextShadow compares itself with its source on every late update. On the
 * stage, the message and the two names take turns: a message hides the names, and clearing it
 * brings them back and removes the effect pictures.
 */
#include "minigames/fizzlepop/table_decorations.h"

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "events/audio_events.h"

namespace Larkspur::Moonhollow::Minigames {

namespace {
const auto REGISTERED_PILE =
    engine::RegisterComponent<DiscardPile>("DiscardPile").Field("potLabel", &DiscardPile::potLabel);
const auto REGISTERED_STAGE = engine::RegisterComponent<Stage>("Stage")
                                  .Field("Message", &Stage::Message)
                                  .Field("PlayerName", &Stage::PlayerName)
                                  .Field("VillainName", &Stage::VillainName)
                                  .Field("Water", &Stage::Water)
                                  .Field("Bomb", &Stage::Bomb);
const auto REGISTERED_PLAYER = engine::RegisterComponent<PlayerScore>("PlayerScore");
const auto REGISTERED_VILLAIN = engine::RegisterComponent<VillainScore>("VillainScore");
const auto REGISTERED_HAND = engine::RegisterComponent<VillainHandView>("VillainHandView");
const auto REGISTERED_SHADOW = engine::RegisterComponent<TextShadow>("TextShadow").Field("source", &TextShadow::source);

// Writes to the Text on the component's own object, so a score component must sit on its label;
// without a Text there nothing happens.
void SetLabel(const engine::Component& on, int value) {
    if (auto* text = on.GetComponent<engine::Text>()) text->SetText(std::to_string(value));
}
}  // namespace

// --- DiscardPile ----------------------------------------------------------------

void DiscardPile::Show() {
    // Only the alpha changes and the object stays active. IsShown reads the same alpha, so no
    // separate flag has to be kept in step.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->Alpha = 1;
}

void DiscardPile::Clear() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->Alpha = 0;
}

// A pot of 3 reads "+3". The pile is shown even when no label is set.
void DiscardPile::ShowPot(int pot) {
    if (potLabel) potLabel->SetText("+" + std::to_string(pot));
    Show();
}

// A pile without a CanvasGroup counts as not shown, whatever was called before.
bool DiscardPile::IsShown() const {
    auto* group = GetComponent<engine::CanvasGroup>();
    return group && group->Alpha > 0;
}

// --- Stage ----------------------------------------------------------------------

Stage::Stage() {
    Subscribe(FizzlepopEvents::OnShowMessage, this, &Stage::UpdateMessageUI);
    Subscribe(FizzlepopEvents::OnClearMessage, this, &Stage::ClearMessageUI);
    Subscribe(FizzlepopEvents::OnClearStage, this, &Stage::ClearStage);
    Subscribe(FizzlepopEvents::OnWaterWin, this, &Stage::ShowWater);
    Subscribe(FizzlepopEvents::OnBombWin, this, &Stage::ShowBomb);
}

// Switches the Image component and not the object, so the object itself stays active. A null
// object is accepted because the picture handles may be empty.
void Stage::ShowImage(engine::GameObject* object, bool shown) {
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->SetEnabled(shown);
}

void Stage::UpdateMessageUI(const std::string& message) {
    if (Message) Message->SetText(message);
    ClearStage();
}

// Hides the two names only; the message text and the effect pictures stay until ClearMessageUI.
void Stage::ClearStage() {
    if (VillainName) VillainName->SetActive(false);
    if (PlayerName) PlayerName->SetActive(false);
}

// Undoes a whole round's display in one go: the text, the hidden names and whichever picture was
// shown. Both pictures are switched off, so it need not know which effect was played.
void Stage::ClearMessageUI() {
    if (Message) Message->SetText("");
    if (VillainName) VillainName->SetActive(true);
    if (PlayerName) PlayerName->SetActive(true);
    ShowImage(Bomb.Get(), false);
    ShowImage(Water.Get(), false);
}

// The picture has no timer of its own and stays up until ClearMessageUI.
void Stage::ShowWater() {
    ShowImage(Water.Get(), true);
    Events::AudioEvents::PlaySound(WATER_SOUND);
}

void Stage::ShowBomb() {
    ShowImage(Bomb.Get(), true);
    Events::AudioEvents::PlaySound(BOMB_SOUND);
}

// --- Scores ---------------------------------------------------------------------

PlayerScore::PlayerScore() { Subscribe(FizzlepopEvents::OnUpdateScore, this, &PlayerScore::UpdateScore); }
// The event carries totals, so the label is overwritten and not added to.
void PlayerScore::UpdateScore(const Score& score) { SetLabel(*this, score.player); }

VillainScore::VillainScore() { Subscribe(FizzlepopEvents::OnUpdateScore, this, &VillainScore::UpdateScore); }
void VillainScore::UpdateScore(const Score& score) { SetLabel(*this, score.villain); }

// --- TextShadow ----------------------------------------------------------------

void TextShadow::OnLateUpdate() {
    auto* own = GetComponent<engine::Text>();
    // The comparison keeps an unchanged caption from being set again every frame.
    if (own && source && own->GetText() != source->GetText()) own->SetText(source->GetText());
}

// --- VillainHandView ------------------------------------------------------------

void VillainHandView::ShowCount(int count) {
    // With five children and a count of 3, children 0 to 2 are shown and 3 and 4 hidden. A count
    // of 0 hides them all, and one above the number of children shows them all.
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        auto& child = Object().Child(i);
        const bool shown = int(i) < count;
        // Touches only children whose state differs, so repeating the same count changes nothing.
        if (child.ActiveSelf() != shown) child.SetActive(shown);
    }
}

}  // namespace Larkspur::Moonhollow::Minigames
