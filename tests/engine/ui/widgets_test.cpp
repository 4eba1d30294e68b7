/*
 * Drives buttons, toggles, sliders, scroll areas and layout groups through simulated input and
 * checks what they report. The usual path is to build elements under one canvas, queue pointer or
 * key input, advance a frame so the event system delivers it, then read the widget's state or what
 * its handlers recorded. Rectangles are given in reference units from the bottom left, while
 * pointer positions are pixels from the top left at half that scale. Direct setters and layout
 * rebuilds are checked without a frame in between.
 */
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Gives each test an event system and one canvas of sort order 0. Both belong to the fixture's
// runtime, so the pointers here own nothing.
class WidgetTest : public UiFixture {
protected:
    WidgetTest() : events_(MakeEventSystem().GetComponent<EventSystem>()), canvas_(&MakeCanvas()) {}

    // The image and the button end up on one object, since the button is added to whatever Find
    // returns for the name just made. Names should therefore differ among the children of one
    // parent. The counter is held by address and must outlive any click; with null no handler is
    // added.
    Button& MakeButton(GameObject& parent, const std::string& name, Rect r, int* clicks) {
        MakeImage(parent, name, r, {1, 1, 1, 1});
        auto& b = parent.Find(name)->AddComponent<Button>();
        if (clicks) b.OnClick.Add(&b, 1, [clicks] { ++*clicks; });
        return b;
    }

    EventSystem* events_;
    GameObject* canvas_;
};

TEST_F(WidgetTest, ButtonClicksOnReleaseOverItself) {
    int clicks = 0;
    auto& b = MakeButton(*canvas_, "OK", {100, 100, 200, 100}, &clicks);
    Click(CentreOf(b.Object()));
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, released elsewhere: no click.
    run_.Input().MovePointer(CentreOf(b.Object()));
    // Press and release are put in separate frames so that the button sees the press before the
    // pointer leaves. The button spans x 50 to 150 and y 440 to 490 in pixels, so (900, 20) is
    // well clear of it.
    run_.Input().PointerPress(CentreOf(b.Object()));
    run_.AdvanceFrames(1);
    run_.Input().MovePointer({900, 20});
    run_.Input().PointerRelease({900, 20});
    run_.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events_->Selected(), &b.Object()) << "a press selects the control";
}

// A tint can only darken, so a selected or hovered button shows its own picture.
TEST_F(WidgetTest, StatePicturesSwapInAndTheImageGetsItsOwnBack) {
    // The picture set on the image before the first frame is the one that has to return after each
    // state ends.
    auto& b = MakeButton(*canvas_, "OK", {100, 100, 200, 100}, nullptr);
    auto* image = b.GetComponent<Image>();
    image->Sprite = "ui/Normal";
    b.SelectedSprite = "ui/Bright";
    b.HighlightedSprite = "ui/Glow";
    run_.AdvanceFrames(1);
    EXPECT_EQ(image->Sprite, "ui/Normal");
    b.Select();
    run_.AdvanceFrames(1);
    EXPECT_EQ(image->Sprite, "ui/Bright");
    // Selection is cleared before hovering, so the glow can come from the pointer alone.
    events_->SetSelected(nullptr);
    run_.Input().MovePointer(CentreOf(b.Object()));
    run_.AdvanceFrames(1);
    EXPECT_EQ(image->Sprite, "ui/Glow");
    run_.Input().MovePointer({900, 20});
    run_.AdvanceFrames(1);
    EXPECT_EQ(image->Sprite, "ui/Normal");
    b.Select();
    run_.AdvanceFrames(1);
    // No frame follows, so disabling has to put the picture back at once, even while the button is
    // still selected.
    b.SetEnabled(false);
    EXPECT_EQ(image->Sprite, "ui/Normal") << "a disabled button shows its own picture";
}

TEST_F(WidgetTest, NonInteractableButtonsDoNotClick) {
    int clicks = 0;
    auto& b = MakeButton(*canvas_, "OK", {100, 100, 200, 100}, &clicks);
    // The two refusals are tried one at a time: first the button's own flag is off, then that flag
    // is on again but a group on the canvas above it is off. Both clicks must be lost.
    b.Interactable = false;
    Click(CentreOf(b.Object()));
    canvas_->AddComponent<CanvasGroup>().Interactable = false;
    b.Interactable = true;
    Click(CentreOf(b.Object()));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, HitTestingGoesThroughLayersFromTheTop) {
    // Both buttons cover the same 400 by 400 units, so at pixel (100, 440) just the sort order, 10
    // against 0, decides which is hit. The counters add up across the steps, so each expectation
    // includes the earlier clicks.
    int lowClicks = 0, highClicks = 0;
    MakeButton(*canvas_, "Low", {0, 0, 400, 400}, &lowClicks);
    auto& top = MakeCanvas(10, "Top");
    auto& cover = MakeButton(top, "Cover", {0, 0, 400, 400}, &highClicks);
    Vec2 at = CentreOf(cover.Object());
    Click(at);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // A group that does not block lets the pointer through to the layer below.
    auto& group = top.AddComponent<CanvasGroup>();
    group.BlocksRaycasts = false;
    Click(at);
    EXPECT_EQ(lowClicks, 1);
    // A blocking but non-interactable group stops the pointer and does nothing.
    group.BlocksRaycasts = true;
    group.Interactable = false;
    Click(at);
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);
    // A switched-off layer is not hit at all.
    top.GetComponent<Canvas>()->SetEnabled(false);
    Click(at);
    EXPECT_EQ(lowClicks, 2);
}

TEST_F(WidgetTest, GraphicsThatAreNotRaycastTargetsLetThePointerThrough) {
    int clicks = 0;
    auto& b = MakeButton(*canvas_, "OK", {0, 0, 400, 400}, &clicks);
    // The label covers the whole button and is its child, so it lies in the way of every click
    // made here.
    auto& label = MakeImage(b.Object(), "Label", {0, 0, 400, 400}, {0, 0, 0, 1});
    label.RaycastTarget = false;
    Click(CentreOf(b.Object()));
    EXPECT_EQ(clicks, 1);
    label.RaycastTarget = true;  // a child hit still bubbles up to the button
    Click(CentreOf(b.Object()));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, TogglesInAGroupAreExclusive) {
    auto& groupObj = MakeElement(*canvas_, "Group", {0, 0, 1920, 1080});
    auto& group = groupObj.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> heard;
    for (int i = 0; i < 3; ++i) {
        // The leading 0.0f makes the sum a float, because braces do not accept a narrowing from a
        // non-constant int. Toggles are 200 wide and 300 apart, so a click on one cannot touch the
        // next.
        MakeImage(groupObj, "T" + std::to_string(i), {0.0f + 300 * i, 0, 200, 100}, {1, 1, 1, 1});
        auto& t = groupObj.Find("T" + std::to_string(i))->AddComponent<Toggle>();
        t.Group = &group;
        t.OnValueChanged.Add(&t, 1, [&heard, i](bool on) { heard.emplace_back(i, on); });
        toggles.push_back(&t);
    }
    run_.AdvanceFrames(1);
    Click(CentreOf(toggles[0]->Object()));
    EXPECT_TRUE(toggles[0]->IsOn());
    Click(CentreOf(toggles[2]->Object()));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // Clicking the third toggle gives two notices, and the order counts: the old toggle reports
    // off before the new one reports on.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {2, true}}));
    // The last one on stays on when switching off is not allowed.
    heard.clear();
    Click(CentreOf(toggles[2]->Object()));
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(heard.empty());
    // The group can still clear itself in code, although a click may not switch the last toggle
    // off, and the toggle's listeners are told.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{2, false}}));
}

TEST_F(WidgetTest, ToggleWithoutGroupFlipsAndShowsItsCheckmark) {
    MakeImage(*canvas_, "Box", {0, 0, 100, 100}, {1, 1, 1, 1});
    auto& check = MakeImage(*canvas_->Find("Box"), "Check", {10, 10, 80, 80}, {0, 0, 0, 1});
    auto& t = canvas_->Find("Box")->AddComponent<Toggle>();
    t.Checkmark = &check;
    int changes = 0;
    t.OnValueChanged.Add(&t, 1, [&](bool) { ++changes; });
    t.SetIsOn(true);
    EXPECT_TRUE(check.Enabled());
    t.SetIsOn(true);
    EXPECT_EQ(changes, 1) << "setting the same value again tells no one";
    // The silent setter skips the handlers but still updates the checkmark, so the picture and the
    // value stay together.
    t.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.Enabled());
    EXPECT_EQ(changes, 1);
    t.Select();
    run_.Input().Tap(Key::Space);
    run_.AdvanceFrames(1);
    EXPECT_TRUE(t.IsOn()) << "submit flips the selected toggle";
}

// The slider is 1000 units wide, 500 pixels on screen, for a range of 0 to 10, so one step of
// value is 50 pixels. The handler captures the fixture and logs each reported value in order.
class SliderTest : public WidgetTest {
protected:
    SliderTest() {
        auto& o = MakeElement(*canvas_, "Slider", {0, 0, 1000, 100});
        o.AddComponent<Image>();
        slider_ = &o.AddComponent<Slider>();
        slider_->MinValue = 0;
        slider_->MaxValue = 10;
        slider_->OnValueChanged.Add(slider_, 1, [this](float v) { heard_.push_back(v); });
    }
    Slider* slider_;
    std::vector<float> heard_;
};

TEST_F(SliderTest, ClampsRoundsAndTellsOnlyOfChanges) {
    // 12 is clamped to 10 and reported; setting 10 again is no change and stays silent. With whole
    // numbers on, 3.6 becomes 4 and is reported, and the last call changes the value without a
    // notice, which leaves 10 and 4 in the log.
    slider_->SetValue(12);
    EXPECT_FLOAT_EQ(slider_->Value(), 10);
    slider_->SetValue(10);
    slider_->WholeNumbers = true;
    slider_->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider_->Value(), 4);
    slider_->SetValueWithoutNotify(1);
    EXPECT_EQ(heard_, (std::vector<float>{10, 4}));
}

TEST_F(SliderTest, DragsAlongItsRectangle) {
    Rect r = slider_->Object().GetComponent<RectTransform>()->ScreenRect();
    // On a track from 0 to 500 pixels the press lands at 100, giving 2, and the drag goes on to
    // 350, giving 7.
    Vec2 start{r.X + r.W * 0.2f, r.Y + r.H / 2}, end{r.X + r.W * 0.7f, r.Y + r.H / 2};
    run_.Input().MovePointer(start);
    run_.Input().PointerPress(start);
    run_.AdvanceFrames(1);
    EXPECT_NEAR(slider_->Value(), 2, 0.01);
    run_.Input().MovePointer(end);
    run_.AdvanceFrames(1);
    EXPECT_NEAR(slider_->Value(), 7, 0.01);
    // The drag stays with the slider after the pointer leaves it: 600 pixels is past the end, so
    // the value stops at 10.
    run_.Input().MovePointer({r.Right() + 100, end.Y});
    run_.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(slider_->Value(), 10);
    run_.Input().PointerRelease({r.Right() + 100, end.Y});
    run_.AdvanceFrames(1);
}

TEST_F(SliderTest, ArrowKeysStepTheSelectedSlider) {
    slider_->Select();
    run_.Input().Tap(Key::Right);
    run_.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(slider_->Value(), 1);  // a tenth of the range
    slider_->WholeNumbers = true;
    // A tenth of this range would be 0.5, but with whole numbers the key moves by a full 1: from 1
    // to 2, then back to 1.
    slider_->MaxValue = 5;
    run_.Input().Tap(Key::Right);
    run_.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(slider_->Value(), 2);
    run_.Input().Tap(Key::Left);
    run_.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(slider_->Value(), 1);
}

TEST_F(SliderTest, FillFollowsTheValue) {
    auto& fillArea = MakeElement(slider_->Object(), "Area", {0, 0, 1000, 100});
    auto& fill = fillArea.CreateChild("Fill").AddComponent<RectTransform>();
    // With no size of its own the fill takes its width from its anchors, so a value of 2.5 out of
    // 10 covers 250 of the area's 1000 units.
    fill.SizeDelta = {0, 0};
    slider_->FillRect = &fill;
    slider_->SetValue(2.5f);
    EXPECT_NEAR(fill.Size().X, 250, 0.01);
}

TEST_F(WidgetTest, ScrollAreaMovesByWheelAndDragWithinItsContent) {
    auto& view = MakeElement(*canvas_, "View", {0, 0, 400, 400});
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& content = view.CreateChild("Content").AddComponent<RectTransform>();
    // Anchored to the view's top edge and stretched across its width, the content starts with its
    // top in sight, which is position 1; position 0 is its end.
    content.AnchorMin = {0, 1};
    content.AnchorMax = {1, 1};
    content.Pivot = {0.5f, 1};
    content.SizeDelta = {0, 1400};  // 1000 units more than the view
    scroll.Content = &content;
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    // Wheel down: the content moves up, towards the end.
    gfx_->AddScroll({0, -5});
    run_.Input().MovePointer(CentreOf(view));
    run_.AdvanceFrames(2);
    // Five notches took 0.2 of the 1000 hidden units, which is 200 units, or 40 a notch.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.8f, 1e-4);
    // It stops at the ends.
    gfx_->AddScroll({0, 100});
    run_.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    // Dragging up by 50 pixels (100 units) moves the content with the finger.
    Vec2 c = CentreOf(view);
    run_.Input().PointerPress(c);
    run_.AdvanceFrames(1);
    // The drag comes in two moves, and both must count: 50 pixels are 100 units, a tenth of the
    // hidden 1000, so the position falls from 1 to 0.9. The second move alone would give 0.94.
    run_.Input().MovePointer({c.X, c.Y - 20});
    run_.AdvanceFrames(1);
    run_.Input().MovePointer({c.X, c.Y - 50});
    run_.AdvanceFrames(1);
    run_.Input().PointerRelease({c.X, c.Y - 50});
    run_.AdvanceFrames(1);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.9f, 0.002);
    scroll.SetVerticalNormalizedPosition(0);
    // At position 0 the bottom edges of content and view meet, as Y is the lower edge in canvas
    // units.
    EXPECT_NEAR(content.CanvasRect().Y, view.GetComponent<RectTransform>()->CanvasRect().Y, 1e-3);
}

TEST_F(WidgetTest, DraggingAListCancelsTheClickOfTheButtonPressed) {
    auto& view = MakeElement(*canvas_, "View", {0, 0, 400, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    // The content reaches 400 units below the view, and the item fills its upper half, exactly
    // over the view.
    auto& content = MakeElement(view, "Content", {0, -400, 400, 800});
    scroll.Content = content.GetComponent<RectTransform>();
    int clicks = 0;
    auto& b = MakeButton(content, "Item", {0, 400, 400, 400}, &clicks);
    Vec2 c = CentreOf(b.Object());
    run_.Input().MovePointer(c);
    run_.Input().PointerPress(c);
    run_.AdvanceFrames(1);
    // The pointer moves 40 pixels but is still over the button on release, whether or not the
    // content followed. The missing click is thus due to the drag, not to a release elsewhere.
    run_.Input().MovePointer({c.X, c.Y - 40});
    run_.AdvanceFrames(1);
    run_.Input().PointerRelease({c.X, c.Y - 40});
    run_.AdvanceFrames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, VerticalLayoutPlacesChildrenWithPaddingSpacingAndAlignment) {
    auto& list = MakeElement(*canvas_, "List", {0, 0, 400, 600});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    // The padding runs left, right, top, bottom, as the sums below show: 30 is taken from the top,
    // and 10 + 20 from the width.
    group.Pad = {10, 20, 30, 40};
    group.Spacing = 5;
    group.ChildAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(MakeElement(list, "I" + std::to_string(i), {0, 0, 100, 50}).GetComponent<RectTransform>());
    list.Child(1).SetActive(false);
    RebuildLayout(*list.GetComponent<RectTransform>());
    Rect first = items[0]->CanvasRect(), third = items[2]->CanvasRect();
    EXPECT_FLOAT_EQ(first.Bottom(), 600 - 30);               // top padding
    EXPECT_FLOAT_EQ(third.Bottom(), first.Y - 5);            // spacing; the inactive child takes no room
    EXPECT_FLOAT_EQ(first.X, 10 + (400 - 30 - 100) / 2.0f);  // centred inside the padding
    // Width is 100 + 10 + 20 = 130. Height is two active items of 50, one gap of 5 and 30 + 40 of
    // padding, 175 in all.
    EXPECT_EQ(group.PreferredSize(), (Vec2{130, 50 + 5 + 50 + 70}));
}

TEST_F(WidgetTest, HorizontalLayoutControlsAndExpandsSizes) {
    auto& row = MakeElement(*canvas_, "Row", {0, 0, 620, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.Spacing = 20;
    group.ChildControlWidth = group.ChildControlHeight = true;
    group.ChildForceExpandWidth = group.ChildForceExpandHeight = true;
    auto& a = MakeElement(row, "A", {0, 0, 10, 10});
    auto& b = MakeElement(row, "B", {0, 0, 10, 10});
    a.AddComponent<LayoutElement>().PreferredWidth = 100;
    b.AddComponent<LayoutElement>().PreferredWidth = 100;
    // The call names one child, yet its sibling must be placed as well, and no frame runs before
    // the sizes are read.
    MarkLayoutForRebuild(*a.GetComponent<RectTransform>());
    // The preferred widths and the gap use 220 of 620 units; the spare 400 is shared equally, so
    // each child is 300 wide. B then starts at 300 + 20 = 320.
    EXPECT_EQ(a.GetComponent<RectTransform>()->Size(), (Vec2{300, 100}));
    EXPECT_FLOAT_EQ(b.GetComponent<RectTransform>()->CanvasRect().X, 320);
}

TEST_F(WidgetTest, ContentSizeFitterGrowsWithItsText) {
    auto& bubble = MakeElement(*canvas_, "Bubble", {0, 0, 600, 10});
    auto& group = bubble.AddComponent<VerticalLayoutGroup>();
    // The top and bottom padding come to 42 units, the bound checked below, so any height beyond
    // that is the text's own. The sides leave 528 of the 600 units for a line.
    group.Pad = {24, 48, 18, 24};
    group.ChildControlWidth = group.ChildControlHeight = true;
    bubble.AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize;
    auto& text = MakeElement(bubble, "Text", {0, 0, 10, 10}).AddComponent<Text>();
    text.Content = "short";
    run_.AdvanceFrames(1);
    float one = bubble.GetComponent<RectTransform>()->Size().Y;
    text.Content = "a much longer line of speech that has to wrap onto more than one line in this bubble";
    run_.AdvanceFrames(1);
    float more = bubble.GetComponent<RectTransform>()->Size().Y;
    EXPECT_GT(one, 42.0f);
    EXPECT_GT(more, one * 1.5f);
}

}  // namespace
}  // namespace engine::test
