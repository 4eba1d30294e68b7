/*
 * Draws one character into an index slot and opens that character's page when the slot is clicked.
 * A record handed to an entry is spread over its name, reputation row, portrait and label, each of
 * which may be unset. The entry then keeps a copy of the record, and a click sends its charName
 * out through the journal events. Reputation is not stored here but asked of the record on each
 * redraw, so displaying a character again picks up changes in the story.
 */
#include "journal/index_entry.h"

#include "engine/assets.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "journal/journal_events.h"

#include <algorithm>

namespace Larkspur::Moonhollow {

namespace {
const auto REPUTATION = engine::RegisterComponent<Reputation>("Reputation")
                            .Field("blackHearts", &Reputation::blackHearts)
                            .Field("circles", &Reputation::circles)
                            .Field("heart", &Reputation::heart);
const auto PORTRAIT = engine::RegisterComponent<Portrait>("Portrait").Field("talker", &Portrait::talker);
// Serves both entry classes; the casts make the inherited members count as members of T. The
// registered names "Reputation" and "Portrait" stand for the lower-case members reputation and
// portrait.
template <class T>
void RegisterEntry(const char* name) {
    engine::RegisterComponent<T>(name)
        .Field("DisplayName", static_cast<engine::Handle<engine::Text> T::*>(&T::DisplayName))
        .Field("Reputation", static_cast<engine::Handle<Reputation> T::*>(&T::reputation))
        .Field("Portrait", static_cast<engine::Handle<Portrait> T::*>(&T::portrait))
        .Field("CustomLabel", static_cast<engine::Handle<engine::Text> T::*>(&T::CustomLabel));
}
const bool ENTRIES =
    (RegisterEntry<IndexEntryView>("IndexEntryView"), RegisterEntry<CharacterEntry>("CharacterEntry"), true);

constexpr int BEST_BUDS_FROM = 3;
constexpr engine::Color RED{0.85f, 0.2f, 0.25f, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};

// Switches the whole object that carries the image; unset handles are passed over.
void SetActive(const engine::Handle<engine::Image>& image, bool active) {
    if (image) image->Object().SetActive(active);
}
}  // namespace

// Black hearts and circles share the six slots. A reputation of -2 gives 2 black hearts, 4 circles
// and no red; 4 gives 6 circles, 4 of them red. Beyond the row the counts stop: -8 gives 6 black
// hearts and 0 circles, 9 gives 6 red.
ReputationRow ReputationRow::For(int reputation) {
    ReputationRow row;
    if (reputation < 0) {
        row.blackHearts = std::min(SLOTS, -reputation);
        row.circles = std::max(0, SLOTS + reputation);
    }
    row.red = std::clamp(reputation, 0, SLOTS);
    return row;
}

// From 0 to 2 the text is empty, which also wipes the label of a character shown earlier in the
// same slot.
std::string CustomLabelFor(int reputation) {
    if (reputation >= BEST_BUDS_FROM) return "Best Buds";
    if (reputation < 0) return "Jerk Face";
    return "";
}

// Reputation

void Reputation::Display(const Data::Character& character) {
    UpdateHeart(character);
    UpdateCircles(character);
}

// Redraws the whole row, heart included: first which images are on, then their colours.
void Reputation::UpdateCircles(const Data::Character& character) {
    UpdateBlackHearts(character);
    ColorCircles(character);
    UpdateHeart(character);
}

void Reputation::UpdateBlackHearts(const Data::Character& character) {
    // A row built without black hearts keeps all its circles as they are, even for a negative
    // reputation.
    if (blackHearts.empty()) return;
    const int r = character.Reputation();
    // a counts the black hearts and b the circles. At -2 they are 2 and 4. At -8 they are 8 and
    // -2, which the loop turns into six hearts and no circles, so no clamping is needed.
    const int a = r >= 0 ? 0 : -r;
    const int b = r >= 0 ? ReputationRow::SLOTS : r + ReputationRow::SLOTS;
    for (int i = 0; i < ReputationRow::SLOTS; ++i) {
        if (i < static_cast<int>(blackHearts.size())) SetActive(blackHearts[i], i < a);
        if (i < static_cast<int>(circles.size())) SetActive(circles[i], i < b);
    }
}

void Reputation::ColorCircles(const Data::Character& character) {
    const int r = character.Reputation();
    for (std::size_t i = 0; i < circles.size(); ++i)
        if (circles[i]) UpdateCircle(*circles[i], r, static_cast<int>(i));
}

void Reputation::UpdateHeart(const Data::Character& character) {
    if (heart) heart->Colour = character.isLove ? RED : WHITE;
}

void Reputation::UpdateCircle(engine::Image& circle, int reputation, int reputationThreshold) {
    // The threshold is the circle's index from 0: a reputation of 2 reddens circles 0 and 1. At 0
    // or below every circle is white.
    circle.Colour = reputationThreshold < reputation ? RED : WHITE;
}

// Portrait

void Portrait::OnEnable() { canvasGroup_ = GetComponent<engine::CanvasGroup>(); }

void Portrait::Display(const Data::Character& character) {
    // Looked up here as well as in OnEnable, so a portrait can be displayed before it has been
    // enabled.
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    if (canvasGroup_) canvasGroup_->Alpha = 1;
    if (talker) RefreshImage(character);
}

// talker must be set; Display checks it before calling. The path joins charName and mood word, as
// in "Characters/Default/happy".
void Portrait::RefreshImage(const Data::Character& character) {
    const std::string path = "Characters/" + character.charName + "/" + character.GetReputationModifier();
    // A missing picture keeps the one shown before.
    if (!GetRuntime().GetAssets().Resolve(path)) return;
    talker->SetSprite(path);
}

// Hides the picture by making it transparent. The object stays active and the sprite stays set;
// Display restores the alpha.
void Portrait::Clear() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    if (canvasGroup_) canvasGroup_->Alpha = 0;
}

// IndexEntryView

void IndexEntryView::Display(const Data::Character& character) {
    if (DisplayName) DisplayName->Content = character.displayName;
    if (reputation) {
        reputation->UpdateHeart(character);
        reputation->UpdateCircles(character);
    }
    if (portrait) portrait->Display(character);
    if (CustomLabel) CustomLabel->Content = CustomLabelFor(character.Reputation());
}

// CharacterEntry

void CharacterEntry::OnCreate() {
    IndexEntryView::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &CharacterEntry::ShowCharacterDetail);
}

// A name the registry does not know leaves the slot showing what it had.
void CharacterEntry::Display(const std::string& characterName) {
    if (const auto* found = Data::CharacterRegistry::GetCharacter(characterName)) Display(*found);
}

void CharacterEntry::Display(const Data::Character& character, bool) { Display(character); }

void CharacterEntry::Display(const Data::Character& character) {
    IndexEntryView::Display(character);
    Show();
    // A copy, because the index pages pass records from a temporary list that is gone after the
    // call.
    character_ = character;
}

void CharacterEntry::Clear() {
    Hide();
    if (portrait) portrait->Clear();
    // With no record held, a click on an emptied slot does nothing.
    character_.reset();
}

void CharacterEntry::ShowCharacterDetail() {
    if (!character_) return;
    // The name is copied before Hide, which closes the page this entry sits on, so Show does not
    // depend on the entry still holding its record.
    const std::string page = character_->charName;
    Events::JournalEvents::Hide();
    Events::JournalEvents::Show(page);
}

}  // namespace Larkspur::Moonhollow
