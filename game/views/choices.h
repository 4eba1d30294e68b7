#pragma once
// Options on screen: lists of toggles for the story's choices and for quiz
// answers. Keys 1-4 pick an option, the arrow and page keys move the
// highlight, Return confirms the highlighted one; a click or tap picks one.
// On phones and tablets an option is first selected, then confirmed by a
// second touch at least 0.2 s later.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/ui_events.h"
#include "views/view.h"

#include <ink/story.h>

#include <string>
#include <vector>

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Larkspur::Moonhollow {

class ChoiceGroup;
class ChoiceGroupView;
class QuizChoiceView;

// One option slot: a toggle with the option's text on its second child.
class ChoiceView : public engine::Component, public engine::PointerClickHandler {
public:
    engine::Handle<ChoiceGroup> choiceGroupView;
    ink::Choice choice;
    std::string content;

    engine::Toggle* toggle() const;
    engine::Text* text() const;

    void LayoutText(const ink::Choice& newChoice);
    void Render();
    void Show();
    void Hide();

    // A click or tap on the slot is a pick of its option.
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void OnCreate() override;
};

class ChoiceGroup : public View {
public:
    // Confirmation waits this long after a selection; 0 unless on a phone or tablet.
    static inline float inputDebounce = 0.2f;
    static constexpr float MOBILE_INPUT_DEBOUNCE = 0.2f;

    std::vector<engine::Handle<ChoiceView>> choiceViews;
    int choiceIndex = -1;
    float timer = 0;

    using View::Show;
    virtual void Show(const std::vector<ink::Choice>& choices);
    virtual void MakeChoice(int i) {}

    void SetupChoices();
    bool CanConfirmChoice(int i) const;
    void SetChoice(int i);
    void SelectChoice(int i);
    // Highlights slot i alone.
    void Choose(int i);
    // The slot of a view, or -1.
    int IndexOf(const ChoiceView& view) const;
    // Slots that show an option now.
    int ShownCount() const { return shown_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    static bool IsMobile();

private:
    int shown_ = 0;
};

class ChoiceGroupView : public ChoiceGroup {
public:
    static constexpr float choiceHeight = 40.0f;
    static constexpr float choiceSpacing = 4.0f;
    static constexpr float choicesPadding = 40.0f;
    static constexpr float offsetX = 10.0f;
    static constexpr float offsetY = 6.0f;

    using ChoiceGroup::MakeChoice;
    using ChoiceGroup::Show;
    void Show(const std::vector<ink::Choice>& choices) override;
    void Resize(int count);
    void MakeChoice(int i) override;
    void MakeChoice(const ink::Choice& c) { MakeChoice(c.Index); }

protected:
    void OnCreate() override;
};

class QuizChoiceView : public ChoiceGroup {
public:
    using ChoiceGroup::Show;
    void Show(const std::vector<ink::Choice>& choices) override;
    void MakeChoice(int i) override;
};

// The container of the conversation's option list, and the keys for options.
class Choices : public View {
public:
    Choices();
    engine::Handle<ChoiceGroupView> ChoiceView;

    void ShowChoices(const std::vector<ink::Choice>& choices);
    void MakeChoice(int i);
    void ChooseChoiceIndex(int i);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // The list the keys act on: a quiz on screen, else the option list.
    ChoiceGroup* KeyTarget() const;
};

// A question above its own list of answers.
class QuizView : public View {
public:
    QuizView();
    engine::Handle<engine::Text> prompt;
    engine::Handle<QuizChoiceView> choiceView;
    engine::Handle<View> container;

    void Display(const std::string& line, const std::vector<ink::Choice>& choices);
    void Hide() override;
    bool IsDisplayed() const { return displayed_; }

protected:
    void OnDisable() override;

private:
    bool displayed_ = false;
};

}  // namespace Larkspur::Moonhollow
