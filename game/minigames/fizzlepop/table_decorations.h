#pragma once
// What the duel table shows around the cards, each driven by the duel's events:
// the discard pile of an open showdown (with its pot), the round message with
// the water and bomb effects, the two score labels, and the villain's cards
// face down.
#include "engine/component.h"
#include "engine/handle.h"
#include "minigames/fizzlepop/fizzlepop_events.h"

#include <string>

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace Larkspur::Moonhollow::Minigames {

class DiscardPile : public engine::Component {
public:
    engine::Handle<engine::Text> potLabel;  // optional: what the showdown is worth

    void Show();
    void Clear();
    // Shows the pile with the pot each side would take ("3").
    void ShowPot(int pot);
    bool IsShown() const;
};

class Stage : public engine::Component {
public:
    Stage();
    static constexpr const char* WATER_SOUND = "splash";
    static constexpr const char* BOMB_SOUND = "bomb";

    engine::Handle<engine::Text> Message;
    engine::Handle<engine::GameObject> PlayerName;
    engine::Handle<engine::GameObject> VillainName;
    engine::Handle<engine::GameObject> Water;
    engine::Handle<engine::GameObject> Bomb;

    void UpdateMessageUI(const std::string& message);
    void ClearStage();
    void ClearMessageUI();
    void ShowWater();
    void ShowBomb();

private:
    static void ShowImage(engine::GameObject* object, bool shown);
};

class PlayerScore : public engine::Component {
public:
    PlayerScore();
    void UpdateScore(const Score& score);
};

class VillainScore : public engine::Component {
public:
    VillainScore();
    void UpdateScore(const Score& score);
};

// The dark copy drawn under a caption that changes (the round, the message,
// the result): it shows whatever its source shows.
class TextShadow : public engine::Component {
public:
    engine::Handle<engine::Text> source;

protected:
    void OnLateUpdate() override;
};

// The villain's hand, face down: its first `count` children are shown.
class VillainHandView : public engine::Component {
public:
    void ShowCount(int count);
};

}  // namespace Larkspur::Moonhollow::Minigames
