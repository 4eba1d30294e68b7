#pragma once
// The card duel's event hub: the rules tell the table what happened, and the
// hand tells the table which card was played.
#include "engine/event.h"
#include "minigames/fizzlepop/card.h"

#include <string>
#include <vector>

namespace Larkspur::Moonhollow::Minigames {

// The running totals; one lives for the whole duel and goes out by reference.
struct Score {
    int player = 0;
    int villain = 0;
};

class FizzlepopEvents {
public:
    FizzlepopEvents() = delete;

    using CardsHandler = void(const std::vector<Card>& hand);
    using CardHandler = void(const Card& card, int index);
    using MessageHandler = void(const std::string& message);
    using ScoreHandler = void(const Score& score);

    static inline engine::OwnedEvent<FizzlepopEvents> OnWaterWin;
    static inline engine::OwnedEvent<FizzlepopEvents> OnBombWin;
    static inline engine::OwnedEvent<FizzlepopEvents, const std::vector<Card>&> OnDeal;
    static inline engine::OwnedEvent<FizzlepopEvents, const Card&, int> OnPlay;
    static inline engine::OwnedEvent<FizzlepopEvents, const std::string&> OnShowMessage;
    static inline engine::OwnedEvent<FizzlepopEvents, const Score&> OnUpdateScore;
    static inline engine::OwnedEvent<FizzlepopEvents, const Score&> OnGameOver;
    static inline engine::OwnedEvent<FizzlepopEvents> OnClearMessage;
    static inline engine::OwnedEvent<FizzlepopEvents> OnClearStage;

    static void WaterWin() { OnWaterWin.Raise(); }
    static void BombWin() { OnBombWin.Raise(); }
    static void Deal(const std::vector<Card>& hand) { OnDeal.Raise(hand); }
    static void Play(const Card& card, int index) { OnPlay.Raise(card, index); }
    static void ShowMessage(const std::string& message) { OnShowMessage.Raise(message); }
    static void UpdateScore(const Score& score) { OnUpdateScore.Raise(score); }
    static void GameOver(const Score& score) { OnGameOver.Raise(score); }
    static void ClearMessage() { OnClearMessage.Raise(); }
    static void ClearStage() { OnClearStage.Raise(); }
};

// The two flags the rules share with the table. They belong to the whole run,
// so a table clears both when it starts.
struct FizzlepopFlags {
    static inline bool playerTurn = false;  // a click on a hand card is taken
    static inline bool isShowdown = false;  // a tie is waiting to be decided
};

}  // namespace Larkspur::Moonhollow::Minigames
