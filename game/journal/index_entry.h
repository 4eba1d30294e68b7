#pragma once
// One character on an index page: name, reputation row, portrait by mood word
// and a label for the best and worst standings.
#include "data/enums.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "journal/character.h"
#include "views/view.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow {

// What the reputation row shows for a reputation: black hearts from the start
// of the row, then circles, the first `red` of them red.
struct ReputationRow {
    static constexpr int SLOTS = 6;
    int blackHearts = 0;
    int circles = SLOTS;
    int red = 0;
    static ReputationRow For(int reputation);
};

// "Best Buds" from 3 up, "Jerk Face" below 0, else nothing.
std::string CustomLabelFor(int reputation);

// The reputation row of an entry: six black hearts over six circles, and a
// heart that is red for a love interest.
class Reputation : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> blackHearts;
    std::vector<engine::Handle<engine::Image>> circles;
    engine::Handle<engine::Image> heart;

    void Display(const Data::Character& character);
    void UpdateCircles(const Data::Character& character);
    void UpdateBlackHearts(const Data::Character& character);
    void ColorCircles(const Data::Character& character);
    void UpdateHeart(const Data::Character& character);
    static void UpdateCircle(engine::Image& circle, int reputation, int reputationThreshold);
};

// A character's picture for their current mood word ("Characters/{name}/{mood}").
class Portrait : public engine::Component {
public:
    engine::Handle<engine::Image> talker;

    void Display(const Data::Character& character);
    void RefreshImage(const Data::Character& character);
    void Clear();

protected:
    void OnEnable() override;

private:
    engine::Handle<engine::CanvasGroup> canvasGroup_;
};

class IndexEntryView : public View {
public:
    engine::Handle<engine::Text> DisplayName;
    engine::Handle<Moonhollow::Reputation> reputation;
    engine::Handle<Moonhollow::Portrait> portrait;
    engine::Handle<engine::Text> CustomLabel;

    virtual void Display(const Data::Character& character);
    const std::optional<Data::Character>& character() const { return character_; }

protected:
    std::optional<Data::Character> character_;
};

// An entry slot of an index page; its button opens the character's own page.
class CharacterEntry : public IndexEntryView {
public:
    void Display(const std::string& characterName);
    void Display(const Data::Character& character, bool interactable);
    void Display(const Data::Character& character) override;
    void Clear();
    void ShowCharacterDetail();

protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Moonhollow
