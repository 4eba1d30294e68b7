/*
 * Runs the speech bubbles from the arrival of a line to the blinking mark at its end. SpeechView
 * hands the text to its typer, watches it in OnUpdate and starts the mark once the typer is idle;
 * with no typer, text and mark come at once. A group view picks one of two such bubbles by line
 * length and forwards typing queries to both. The character's group also announces itself to the
 * conversation when it speaks and withdraws when it hides. TalkerPadding fits a bubble's layout to
 * the picture it uses.
 */
#include "views/speech_views.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "events/conversation_events.h"
#include "events/talker_events.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"
#include "settings/display_preferences.h"
#include "views/text_typer.h"

namespace Larkspur::Moonhollow {

using Events::ConversationEvents;
using Events::TalkerEvents;
using Events::UIEvents;

namespace {
const auto CLICK = engine::RegisterComponent<ClickToContinue>("ClickToContinue");

// The cast is needed because &T::speechText has the type of a SpeechView member even when T is a
// derived class, while the registration works on T.
template <class T>
void RegisterSpeechView(const char* name) {
    engine::RegisterComponent<T>(name).Field("speechText",
                                             static_cast<engine::Handle<engine::Text> T::*>(&T::speechText));
}
template <class T>
void RegisterGroup(const char* name) {
    using Talker = engine::Handle<SpeechView> T::*;
    engine::RegisterComponent<T>(name)
        .Field("smallTalker", static_cast<Talker>(&T::smallTalker))
        .Field("largeTalker", static_cast<Talker>(&T::largeTalker));
}
// The comma expression exists for its side effects: initialising this constant runs all six
// registrations.
const bool REGISTERED =
    (RegisterSpeechView<SpeechView>("SpeechView"), RegisterSpeechView<PlayerSpeechView>("PlayerSpeechView"),
     RegisterSpeechView<InterruptView>("InterruptView"), RegisterGroup<SpeechGroupView>("SpeechGroupView"),
     RegisterGroup<NPCSpeechView>("NPCSpeechView"), RegisterGroup<NarratorSpeechView>("NarratorSpeechView"), true);

// "art/ui/bubbles/player/Left" -> "Left".
std::string PictureBaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// ClickToContinue

void ClickToContinue::OnCreate() {
    // Blinking may already have been started before this call; the mark is then left alone.
    if (auto* image = GetComponent<engine::Image>(); image && !isBlinking) image->SetEnabled(false);
}

void ClickToContinue::StartBlinking() {
    // FinishTyping and the next OnUpdate can both ask for the mark. A second schedule would toggle
    // the image twice per interval, so the repeat is ignored.
    if (isBlinking) return;
    isBlinking = true;
    // The first toggle comes after 0.25 s, so a full on and off cycle takes 0.5 s.
    ScheduleRepeating([this] { Blink(); }, BLINK_INTERVAL, BLINK_INTERVAL);
}

void ClickToContinue::Blink() {
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(!image->Enabled());
}

// Turns the image off explicitly, since the last toggle may have left it on.
void ClickToContinue::StopBlinking() {
    isBlinking = false;
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    CancelAllScheduled();
}

// SpeechView

void SpeechView::OnCreate() {
    clickToContinue = Object().GetComponentInChildren<ClickToContinue>(true);
    if (speechText) typer = speechText->GetComponent<TextTyper>();
    if (!typer && ExpectsTyper()) {
        const auto* parent = Object().Parent();
        engine::log::Warning("No text typer in speech view {} in {}", Object().Name(), parent ? parent->Name() : "");
    }
}

// The flag startedBlinking tells OnUpdate whether the mark is still owed: true without a typer, as
// it is started here, and false with one, until the typer is idle. The bubble is shown last, with
// its new text already in place.
void SpeechView::Show(const std::string& line) {
    if (!typer) {
        if (speechText) speechText->SetText(line);
        startedBlinking = true;
        ShowContinueIndicator();
    } else {
        typer->UpdateText(line);
        startedBlinking = false;
        HideContinueIndicator();
    }
    Show();
}

void SpeechView::Hide() {
    if (typer && typer->IsTyping()) typer->Continue();
    View::Hide();
}

void SpeechView::OnUpdate() {
    fontSize_.Keep(Object());
    // Not before the first step either: the line has not begun to appear yet.
    if (!startedBlinking && !(typer && typer->IsBusy())) {
        startedBlinking = true;
        ShowContinueIndicator();
    }
}

bool SpeechView::IsTyping() const { return typer && typer->IsTyping(); }

// Starts the mark at once instead of waiting for the next update to notice that the typer is idle.
void SpeechView::FinishTyping() {
    if (typer) typer->Continue();
    ShowContinueIndicator();
}

void SpeechView::ShowContinueIndicator() {
    if (clickToContinue) clickToContinue->StartBlinking();
}

void SpeechView::HideContinueIndicator() {
    if (clickToContinue) clickToContinue->StopBlinking();
}

// PlayerSpeechView

PlayerSpeechView::PlayerSpeechView() { Subscribe(UIEvents::OnHide, this, &PlayerSpeechView::Hide); }

void PlayerSpeechView::ShowWithTalker(const std::string& talkerName, const std::string& line,
                                      const Data::LineTags& tags) {
    SpeechView::Show(line);
    TalkerEvents::Show(talkerName, tags.SpeakerExpression());
}

void PlayerSpeechView::ShowWithoutTalker(const std::string& line) {
    SpeechView::Show(line);
    TalkerEvents::Hide();
}

void PlayerSpeechView::ShowReaction(const std::string& talkerName, const std::string& moodName) {
    // The base version is called on purpose: this class's own Hide would also send the portrait
    // away.
    SpeechView::Hide();
    TalkerEvents::Show(talkerName, moodName);
}

void PlayerSpeechView::ShowReaction(const std::string& talkerName, const Data::LineTags& tags) {
    ShowReaction(talkerName, tags.ListenerExpression());
}

void PlayerSpeechView::Show() { SpeechView::Show(); }

void PlayerSpeechView::Hide() {
    SpeechView::Hide();
    TalkerEvents::Hide();
}

// InterruptView

InterruptView::InterruptView() { Subscribe(UIEvents::OnHide, this, &InterruptView::Hide); }

// SpeechGroupView

void SpeechGroupView::Show() { View::Show(); }

// Hides the two bubbles but does not call View::Hide, so the group itself keeps its state.
void SpeechGroupView::Hide() {
    if (smallTalker) smallTalker->Hide();
    if (largeTalker) largeTalker->Hide();
}

// Counts from the lead bytes of UTF-8: "Né" is three bytes and gives 2, while one four-byte emoji
// also gives 2. Rich text tags count like any other characters.
std::size_t SpeechGroupView::LineLength(const std::string& line) {
    std::size_t units = 0;
    for (unsigned char c : line) {
        if ((c & 0xC0) == 0x80) continue;  // continuation bytes belong to the character before
        units += (c >= 0xF0) ? 2 : 1;      // four-byte sequences are surrogate pairs in UTF-16
    }
    return units;
}

// A line of 30 units goes to the small bubble, one of 31 to the large. If one bubble is missing
// the other takes every line, and with neither the result is null.
SpeechView* SpeechGroupView::ChooseTalker(const std::string& line) const {
    if (!largeTalker) return smallTalker.Get();
    if (!smallTalker || LineLength(line) > std::size_t(CHAR_LIMIT)) return largeTalker.Get();
    return smallTalker.Get();
}

void SpeechGroupView::Show(const std::string& line) {
    // The previous line may be in the other bubble, so both are cleared before one is chosen.
    Hide();
    if (SpeechView* talker = ChooseTalker(line)) talker->Show(line);
}

bool SpeechGroupView::IsTyping(const SpeechView* talker) { return talker && talker->IsTyping(); }

bool SpeechGroupView::IsTyping() const { return IsTyping(smallTalker.Get()) || IsTyping(largeTalker.Get()); }

void SpeechGroupView::FinishTyping() {
    if (IsTyping(smallTalker.Get())) smallTalker->FinishTyping();
    if (IsTyping(largeTalker.Get())) largeTalker->FinishTyping();
}

void SpeechGroupView::AssignLayout() {
    if (largeTalker) SetTalkerPadding(*largeTalker);
    if (smallTalker) SetTalkerPadding(*smallTalker);
}

void SpeechGroupView::SetTalkerPadding(SpeechView& talker) {
    SetTalkerPadding(talker.GetComponent<engine::Image>(), talker.GetComponent<engine::VerticalLayoutGroup>(),
                     talker.GetComponent<engine::RectTransform>());
}

// The picture's base name must match exactly, including case. An unknown name, or no image at all,
// only logs a warning and leaves the layout as it was.
void SpeechGroupView::SetTalkerPadding(engine::Image* image, engine::LayoutGroup* layoutGroup,
                                       engine::RectTransform* rect) {
    const std::string name = image ? PictureBaseName(image->PictureName()) : std::string();
    if (name == "Talker-Tiny")
        TalkerPadding::SetupSmallTalker(layoutGroup, rect);
    else if (name == "Talker-Tiny-Left")
        TalkerPadding::SetupSmallTalkerLeft(layoutGroup, rect);
    else if (name == "Left")
        TalkerPadding::SetupLargeLeftTalker(layoutGroup, rect);
    else if (name == "Large-Right")
        TalkerPadding::SetupLargeRightTalker(layoutGroup, rect);
    else if (name == "LargeBottom")
        TalkerPadding::SetupLargeTalker(layoutGroup, rect);
    else
        engine::log::Warning("Unknown image for talker.");
}

// NPCSpeechView

NPCSpeechView::NPCSpeechView() {
    Subscribe(UIEvents::OnHide, this, &NPCSpeechView::Hide);
    // Hiding before a scene loads also withdraws this view from the conversation.
    Subscribe(SceneControl::SceneController::BeforeSceneLoad, this, &NPCSpeechView::Hide);
}

void NPCSpeechView::Show() { SpeechGroupView::Show(); }

void NPCSpeechView::Show(const std::string& line) {
    SpeechGroupView::Show(line);
    // Must follow the base call, which runs the virtual Hide and so announces a null view first.
    // In the other order the conversation would lose the speaker.
    ConversationEvents::SetNPCSpeechView(this);
}

void NPCSpeechView::Hide() {
    SpeechGroupView::Hide();
    ConversationEvents::SetNPCSpeechView(nullptr);
}

// NarratorSpeechView

NarratorSpeechView::NarratorSpeechView() { Subscribe(UIEvents::OnHide, this, &NarratorSpeechView::Hide); }

// TalkerPadding

namespace {
// The numbers are left, right, top and bottom padding, then the mark's x and y. The rebuild is
// requested after the padding is set; without a layout group nothing happens.
void Setup(engine::LayoutGroup* group, engine::RectTransform* talker, int l, int r, int t, int b, float x, float y) {
    if (!group) return;
    TalkerPadding::SetupTalker(group, l, r, t, b);
    if (talker) engine::MarkLayoutForRebuild(*talker);
    TalkerPadding::SetupClickToContinue(group, x, y);
}
}  // namespace

void TalkerPadding::SetupSmallTalker(engine::LayoutGroup* g, engine::RectTransform* t) {
    Setup(g, t, 48, 32, 18, 16, -14.5f, 6.3f);
}
void TalkerPadding::SetupSmallTalkerLeft(engine::LayoutGroup* g, engine::RectTransform* t) {
    Setup(g, t, 24, 48, 18, 24, -36, 16);
}
void TalkerPadding::SetupLargeLeftTalker(engine::LayoutGroup* g, engine::RectTransform* t) {
    Setup(g, t, 30, 18, 16, 30, -24, 24);
}
void TalkerPadding::SetupLargeRightTalker(engine::LayoutGroup* g, engine::RectTransform* t) {
    // Same padding as the large left bubble; only the mark's position differs.
    Setup(g, t, 30, 18, 16, 30, -18, 19);
}
void TalkerPadding::SetupLargeTalker(engine::LayoutGroup* g, engine::RectTransform* t) {
    // Same padding as the small left bubble, with the mark at x -63 instead of -36.
    Setup(g, t, 24, 48, 18, 24, -63, 16);
}

void TalkerPadding::SetupTalker(engine::LayoutGroup* layoutGroup, int left, int right, int top, int bottom) {
    if (!layoutGroup) return;
    layoutGroup->Pad = engine::Padding{left, right, top, bottom};
    layoutGroup->Spacing = 0;
}

void TalkerPadding::SetupClickToContinue(engine::LayoutGroup* layoutGroup, float x, float y) {
    if (!layoutGroup) return;
    auto* indicator = layoutGroup->Object().GetComponentInChildren<ClickToContinue>(true);
    if (!indicator) return;
    if (auto* rect = indicator->GetComponent<engine::RectTransform>()) rect->AnchoredPosition = {x, y};
}

}  // namespace Larkspur::Moonhollow
