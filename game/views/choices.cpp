/*
 * Shows the story's options and turns clicks and keys into a chosen index. Choices and QuizView
 * receive show events and pass the list to their group, which fills its slots in order and hides
 * the spare ones. A pick from either input ends in the group's MakeChoice, which raises
 * OnChooseChoice for the story side. The selected index and its timer live in the group, and
 * showing a new list resets both.
 */
#include "views/choices.h"

#include "engine/fields.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "events/conversation_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "data/story_line.h"
#include "util/text.h"
#include "views/story_link.h"

#include <algorithm>

namespace Larkspur::Moonhollow {

using Events::ConversationEvents;
using Events::StoryEvents;
using Events::UIEvents;

namespace {
const auto CHOICE_VIEW =
    engine::RegisterComponent<ChoiceView>("ChoiceView").Field("choiceGroupView", &ChoiceView::choiceGroupView);

template <class T>
void RegisterGroup(const char* name) {
    // The member belongs to ChoiceGroup, so its address has the base class's pointer type; the
    // cast turns it into a member pointer of T, as the registration of T expects.
    engine::RegisterComponent<T>(name).Field(
        "choiceViews", static_cast<std::vector<engine::Handle<Moonhollow::ChoiceView>> T::*>(&T::choiceViews));
}
// The comma operator runs the three registrations in order, and the final true merely gives the
// constant a value.
const bool GROUPS = (RegisterGroup<ChoiceGroup>("ChoiceGroup"), RegisterGroup<ChoiceGroupView>("ChoiceGroupView"),
                     RegisterGroup<QuizChoiceView>("QuizChoiceView"), true);
const auto CHOICES = engine::RegisterComponent<Choices>("Choices").Field("ChoiceView", &Choices::ChoiceView);
const auto QUIZ = engine::RegisterComponent<QuizView>("QuizView")
                      .Field("prompt", &QuizView::prompt)
                      .Field("choiceView", &QuizView::choiceView)
                      .Field("container", &QuizView::container);

// The position in this array is the option index, so Digit3 picks option 2.
constexpr engine::Key DIGITS[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3, engine::Key::Digit4};
}  // namespace

// ChoiceView

engine::Toggle* ChoiceView::toggle() const { return GetComponent<engine::Toggle>(); }

engine::Text* ChoiceView::text() const {
    return Object().ChildCount() > 1 ? Object().Child(1).GetComponent<engine::Text>() : nullptr;
}

// A slot accepts no input until Show enables it for an option.
void ChoiceView::OnCreate() {
    if (auto* t = toggle()) t->Interactable = false;
}

void ChoiceView::LayoutText(const ink::Choice& newChoice) {
    // The whole choice is kept because a later click needs its Index, not just its text.
    choice = newChoice;
    content = Utils::Text::Trim(newChoice.Text);
}

void ChoiceView::Render() {
    if (auto* rect = GetComponent<engine::RectTransform>()) engine::MarkLayoutForRebuild(*rect);
    if (!content.empty())
        if (auto* t = text()) t->SetText(Data::SpeechPart(content));
    Show();
}

void ChoiceView::Show() {
    if (auto* t = toggle()) {
        t->SetEnabled(true);
        t->Interactable = true;
    }
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->Alpha = 1;
        group->BlocksRaycasts = true;
    }
}

void ChoiceView::Hide() {
    if (auto* t = text()) t->SetText("");
    if (auto* t = toggle()) {
        // Cleared without notifying, so emptying a slot does not look like a player's change to
        // the toggle's listeners.
        t->SetIsOnWithoutNotify(false);
        t->SetEnabled(false);
        t->Interactable = false;
    }
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->Alpha = 0;
        group->BlocksRaycasts = false;  // an empty slot takes no clicks
    }
}

void ChoiceView::OnPointerClick(engine::PointerEventData& e) {
    // Marked as used before the checks, so a click on a disabled slot is consumed too.
    e.Used = true;
    auto* t = toggle();
    if (!choiceGroupView || (t && !t->IsInteractable())) return;
    choiceGroupView->MakeChoice(choice.Index);
}

// ChoiceGroup

bool ChoiceGroup::IsMobile() {
    auto* runtime = engine::Runtime::Current();
    return runtime && runtime->GetDisplay().IsMobile();
}

// inputDebounce is static, so the value set here applies to every group.
void ChoiceGroup::OnStart() { inputDebounce = IsMobile() ? MOBILE_INPUT_DEBOUNCE : 0.0f; }

void ChoiceGroup::OnUpdate() { timer += GetTime().DeltaTime(); }

void ChoiceGroup::Show(const std::vector<ink::Choice>& choices) {
    // With -1 no option counts as selected, so on a phone the first touch on a new list can't
    // confirm anything.
    choiceIndex = -1;
    timer = 0;
    for (auto& slot : choiceViews)
        if (slot)
            if (auto* t = slot->toggle()) t->SetIsOnWithoutNotify(false);  // no highlight left from last time
    for (std::size_t k = 0; k < choices.size(); ++k) {
        if (k < choiceViews.size() && choiceViews[k]) {
            choiceViews[k]->LayoutText(choices[k]);
            choiceViews[k]->Render();
        } else {
            engine::log::Error("Not enough choice views to render option {}", k);
        }
    }
    for (std::size_t k = choices.size(); k < choiceViews.size(); ++k)
        if (choiceViews[k]) choiceViews[k]->Hide();
    // Options beyond the slots are logged, not shown: five choices on four slots give 4 here,
    // which bounds the arrow keys.
    shown_ = int(std::min(choices.size(), choiceViews.size()));
}

void ChoiceGroup::SetupChoices() {
    choiceIndex = -1;
    timer = 0;
    for (auto& slot : choiceViews)
        if (slot) slot->Show();
}

// A confirmation needs the same option selected earlier and the wait elapsed. Where the wait is 0,
// the index match alone decides.
bool ChoiceGroup::CanConfirmChoice(int i) const { return i == choiceIndex && timer >= inputDebounce; }

void ChoiceGroup::SetChoice(int i) {
    choiceIndex = i;
    timer = 0;
}

void ChoiceGroup::SelectChoice(int i) {
    // The test must come before SetChoice, which would make i the selection and restart the timer,
    // so the earlier selection would be lost.
    if (CanConfirmChoice(i)) MakeChoice(i);
    SetChoice(i);
}

void ChoiceGroup::Choose(int i) {
    // Everything is switched off first so that a single slot ends up lit, with or without a
    // ToggleGroup.
    if (auto* group = GetComponent<engine::ToggleGroup>()) {
        group->SetAllTogglesOff(true);
    } else {
        for (auto& slot : choiceViews)
            if (slot)
                if (auto* t = slot->toggle()) t->SetIsOn(false);
    }
    if (i >= 0 && i < int(choiceViews.size()) && choiceViews[i])
        if (auto* t = choiceViews[i]->toggle()) t->SetIsOn(true);
    SetChoice(i);
}

int ChoiceGroup::IndexOf(const ChoiceView& view) const {
    for (std::size_t k = 0; k < choiceViews.size(); ++k)
        if (choiceViews[k].Get() == &view) return int(k);
    return -1;
}

// ChoiceGroupView

void ChoiceGroupView::OnCreate() { Hide(); }

void ChoiceGroupView::Show(const std::vector<ink::Choice>& choices) {
    ChoiceGroup::Show(choices);
    // Sized for the number of choices, not the number of slots, before the list becomes visible.
    Resize(int(choices.size()));
    Show();
}

void ChoiceGroupView::Resize(int count) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The rows grow with the player's text size, so a larger text has room in them.
    const auto* graphics = engine::Graphics::For(GetRuntime());
    // A text scale below 1 does not shrink the rows; at 1.5 a row is 60 high.
    const float rowHeight = choiceHeight * std::max(1.0f, graphics ? graphics->GetTextLook().Scale : 1.0f);
    for (auto& view : choiceViews)
        if (auto* row = view ? view->GetComponent<engine::RectTransform>() : nullptr)
            row->SetSizeWithCurrentAnchors(1, rowHeight);
    // Gaps lie between rows, hence count - 1. Three options at scale 1 need 3 * 40 + 2 * 4 + 40 =
    // 168.
    const float height = float(count) * rowHeight + float(count - 1) * choiceSpacing + choicesPadding;
    rect->SetSizeWithCurrentAnchors(1, height);
    if (auto* parent = rect->ParentRectTransform()) {
        // Read after the resize above, because the parent is fitted around the new height plus the
        // offsets.
        const engine::Vec2 size = rect->Size();
        parent->SetSizeWithCurrentAnchors(0, size.X + offsetX);
        parent->SetSizeWithCurrentAnchors(1, size.Y + offsetY);
    }
}

void ChoiceGroupView::MakeChoice(int i) {
    // Off mobile a pick goes through at once. On a phone the first tap on option 2 merely selects
    // it; a second tap 0.25 s later raises the event, while one after 0.1 s restarts the wait.
    if (CanConfirmChoice(i) || !IsMobile()) {
        engine::log::Info("Choosing choice {}", i);
        StoryEvents::OnChooseChoice.Raise(i);
    }
    SetChoice(i);
}

// QuizChoiceView

void QuizChoiceView::Show(const std::vector<ink::Choice>& choices) {
    ChoiceGroup::Show(choices);
    Show();
}

void QuizChoiceView::MakeChoice(int i) {
    // Same two-touch rule as the option list, so quiz answers and story choices respond alike.
    if (CanConfirmChoice(i) || !IsMobile()) StoryEvents::OnChooseChoice.Raise(i);
    SetChoice(i);
}

// Choices

Choices::Choices() {
    Subscribe(ConversationEvents::OnShowChoices, this, &Choices::ShowChoices);
    Subscribe(UIEvents::OnHide, this, &Choices::Hide);
}

void Choices::OnStart() { Hide(); }

void Choices::ShowChoices(const std::vector<ink::Choice>& choices) {
    // Options stay hidden while the map is open, and the list isn't filled either.
    if (StoryLink::MapOpen()) {
        Hide();
        return;
    }
    Show();
    if (ChoiceView) ChoiceView->Show(choices);
}

void Choices::MakeChoice(int i) {
    if (ChoiceView) ChoiceView->MakeChoice(i);
}

void Choices::ChooseChoiceIndex(int i) {
    if (ChoiceView) ChoiceView->Choose(i);
}

ChoiceGroup* Choices::KeyTarget() const {
    // A displayed quiz takes the keys ahead of the ordinary list, so one key press can't act on
    // both.
    for (QuizView* quiz : GetRuntime().Scenes().FindAllActive<QuizView>())
        if (quiz->IsDisplayed() && quiz->choiceView) return quiz->choiceView.Get();
    return ChoiceView.Get();
}

void Choices::OnUpdate() {
    const int count = int(StoryLink::ChoiceCount());
    if (count <= 0) return;
    const engine::Input& input = GetInput();
    const bool up = input.GetKeyUp(engine::Key::Up) || input.GetKeyUp(engine::Key::PageUp);
    const bool down = input.GetKeyUp(engine::Key::Down) || input.GetKeyUp(engine::Key::PageDown);
    const bool confirm = input.GetKeyUp(engine::Key::Return) || input.GetKeyUp(engine::Key::KeypadEnter);
    int digit = -1;
    // The lowest digit wins when several are released in the same frame.
    for (int k = 0; k < 4 && digit < 0; ++k)
        if (input.GetKeyUp(DIGITS[k])) digit = k;
    // Leaves before KeyTarget, which searches the scenes, on frames without a relevant key.
    if (digit < 0 && !up && !down && !confirm) return;

    ChoiceGroup* list = KeyTarget();
    if (!list) return;
    // A digit past the last option is ignored and falls through to the other keys.
    if (digit >= 0 && digit < count) {
        list->MakeChoice(digit);
        return;
    }
    // The highlight stays on options that have a slot.
    const int last = std::min(count, std::max(list->ShownCount(), 1)) - 1;
    // With nothing highlighted (-1), up and down both land on option 0. Neither wraps: up stops at
    // 0 and down at last.
    if (up) list->Choose(std::max(list->choiceIndex - 1, 0));
    if (down) list->Choose(list->choiceIndex + 1 <= last ? list->choiceIndex + 1 : last);
    // Return is ignored in a frame that also moves the highlight, so the option just reached isn't
    // confirmed by accident.
    if (confirm && !up && !down && list->choiceIndex >= 0) list->MakeChoice(list->choiceIndex);
}

// QuizView

QuizView::QuizView() {
    Subscribe(ConversationEvents::OnShowQuiz, this, &QuizView::Display);
    Subscribe(UIEvents::OnHide, this, &QuizView::Hide);
}

// Disabling the view by any route clears the flag, so KeyTarget stops sending keys to this quiz.
void QuizView::OnDisable() { displayed_ = false; }

void QuizView::Display(const std::string& line, const std::vector<ink::Choice>& choices) {
    UIEvents::HideSkipButton();
    UIEvents::HideSidebar();
    Show();
    // From here KeyTarget prefers this quiz, as long as its choiceView is set.
    displayed_ = true;
    if (prompt) prompt->SetText(line);
    if (choiceView) choiceView->Show(choices);
}

void QuizView::Hide() {
    View::Hide();
    displayed_ = false;
}

}  // namespace Larkspur::Moonhollow
