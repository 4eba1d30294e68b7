#pragma once
// Speech bubbles: one bubble with its typer and continue indicator
// (SpeechView), the player's bubble that also shows or hides their portrait,
// the interrupt bubble, and pairs of a small and a large bubble chosen by the
// length of the line (narrator and characters on stage).
#include "data/story_line.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "views/view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow {

class TextTyper;

// The blinking mark that says the line is complete.
class ClickToContinue : public engine::Component {
public:
    static constexpr float BLINK_INTERVAL = 0.25f;

    bool isBlinking = false;

    void StartBlinking();
    void StopBlinking();
    void Blink();

protected:
    void OnCreate() override;
};

class SpeechView : public View {
public:
    engine::Handle<engine::Text> speechText;
    bool startedBlinking = false;
    engine::Handle<ClickToContinue> clickToContinue;
    engine::Handle<TextTyper> typer;

    using View::Show;
    // Types the line in (or shows it at once without a typer) and shows the bubble.
    void Show(const std::string& line);
    // Hiding also stops the typing: a bubble nobody sees is never still typing.
    void Hide() override;
    bool IsTyping() const;
    void FinishTyping();
    void ShowContinueIndicator();
    void HideContinueIndicator();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // Interrupt bubbles show their text at once and need no typer.
    virtual bool ExpectsTyper() const { return true; }

private:
    StoredFontSizeKeeper fontSize_;
};

// The player's own lines, with the protagonist's portrait beside them.
class PlayerSpeechView : public SpeechView {
public:
    PlayerSpeechView();
    using SpeechView::Show;
    void ShowWithTalker(const std::string& talkerName, const std::string& line, const Data::LineTags& tags);
    void ShowWithoutTalker(const std::string& line);
    // Only the portrait, reacting to someone else's line.
    void ShowReaction(const std::string& talkerName, const std::string& moodName);
    void ShowReaction(const std::string& talkerName, const Data::LineTags& tags);
    void Show() override;
    // The bubble and the portrait.
    void Hide() override;
};

// Another character's line while the journal is open.
class InterruptView : public SpeechView {
public:
    InterruptView();

protected:
    bool ExpectsTyper() const override { return false; }
};

class SpeechGroupView : public View {
public:
    static constexpr int CHAR_LIMIT = 30;

    engine::Handle<SpeechView> smallTalker;
    engine::Handle<SpeechView> largeTalker;

    void Show() override;
    // Both bubbles.
    void Hide() override;
    // The small bubble for lines up to 30 characters (UTF-16 units), else the large one.
    virtual void Show(const std::string& line);
    bool IsTyping() const;
    static bool IsTyping(const SpeechView* talker);
    void FinishTyping();
    // Padding and indicator position of each bubble from the name of its picture.
    void AssignLayout();
    void SetTalkerPadding(SpeechView& talker);
    static void SetTalkerPadding(engine::Image* image, engine::LayoutGroup* layoutGroup, engine::RectTransform* rect);

    // The bubble a line goes to: small or large.
    SpeechView* ChooseTalker(const std::string& line) const;
    // Length as the line's UTF-16 code units.
    static std::size_t LineLength(const std::string& line);
};

// The bubbles of one character on stage; it tells the conversation when it speaks.
class NPCSpeechView : public SpeechGroupView {
public:
    NPCSpeechView();
    using SpeechGroupView::Show;
    void Show() override;
    void Show(const std::string& line) override;
    void Hide() override;
};

class NarratorSpeechView : public SpeechGroupView {
public:
    NarratorSpeechView();
};

// Padding of the bubble pictures, and where their continue indicator sits.
class TalkerPadding {
public:
    TalkerPadding() = delete;

    static void SetupSmallTalker(engine::LayoutGroup* layoutGroup, engine::RectTransform* talker);
    static void SetupSmallTalkerLeft(engine::LayoutGroup* layoutGroup, engine::RectTransform* talker);
    static void SetupLargeLeftTalker(engine::LayoutGroup* layoutGroup, engine::RectTransform* talker);
    static void SetupLargeRightTalker(engine::LayoutGroup* layoutGroup, engine::RectTransform* talker);
    static void SetupLargeTalker(engine::LayoutGroup* layoutGroup, engine::RectTransform* talker);
    static void SetupTalker(engine::LayoutGroup* layoutGroup, int left, int right, int top, int bottom);
    static void SetupClickToContinue(engine::LayoutGroup* layoutGroup, float x, float y);
};

}  // namespace Larkspur::Moonhollow
