// A layer keeps the lists of what it lays out and draws between frames: each kind
// of change to the interface must still show in the very next frame.
#include "engine/ui/layout.h"
#include "ui_fixture.h"

#include <functional>

namespace engine::test {
namespace {

// A panel (with a group) holding a red picture wider than itself, a blue one
// switched off, and an empty slot further right.
struct Screen {
    GameObject* Canvas = nullptr;
    GameObject* Panel = nullptr;
    CanvasGroup* Group = nullptr;
    Image* Red = nullptr;
    Image* Blue = nullptr;
    GameObject* Slot = nullptr;
};

struct Change {
    const char* Name;
    std::function<void(Screen&)> Before;  // applied before the first frame, when given
    std::function<void(Screen&)> Apply;
    int X;  // the pixel to look at (screen pixels, from the top left)
    Rgba Expected;
    int Frames = 1;  // a destroyed object goes at the end of its frame
};

constexpr Rgba BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, GREEN{0, 255, 0, 255};

class DrawListTest : public UiFixture, public testing::WithParamInterface<Change> {
protected:
    Screen Build() {
        Screen s;
        s.Canvas = &MakeCanvas();
        s.Panel = &MakeElement(*s.Canvas, "Panel", {0, 0, 200, 200});
        s.Group = &s.Panel->AddComponent<CanvasGroup>();
        s.Red = &MakeImage(*s.Panel, "Red", {0, 0, 400, 200}, {1, 0, 0, 1});
        s.Blue = &MakeImage(*s.Canvas, "Blue", {400, 0, 200, 200}, {0, 0, 1, 1});
        s.Blue->Object().SetActive(false);
        s.Slot = &MakeElement(*s.Canvas, "Slot", {800, 0, 200, 200});
        return s;
    }
};

TEST_P(DrawListTest, TheNextFrameShowsTheChange) {
    const Change& change = GetParam();
    Screen s = Build();
    if (change.Before) change.Before(s);
    auto before = Frame();
    ASSERT_FALSE(Near(PixelAt(before.get(), change.X, 500), change.Expected)) << "the change would not show";
    change.Apply(s);
    auto after = Frame();
    for (int i = 1; i < change.Frames; ++i) after = Frame();
    EXPECT_TRUE(Near(PixelAt(after.get(), change.X, 500), change.Expected, 4));
}

const Change CHANGES[] = {
    {"ObjectSwitchedOn", nullptr, [](Screen& s) { s.Blue->Object().SetActive(true); }, 250, BLUE},
    {"ObjectSwitchedOff", nullptr, [](Screen& s) { s.Red->Object().SetActive(false); }, 50, BLACK},
    {"ParentSwitchedOff", nullptr, [](Screen& s) { s.Panel->SetActive(false); }, 50, BLACK},
    {"GraphicSwitchedOff", nullptr, [](Screen& s) { s.Red->SetEnabled(false); }, 50, BLACK},
    {"GraphicSwitchedOn", [](Screen& s) { s.Red->SetEnabled(false); }, [](Screen& s) { s.Red->SetEnabled(true); }, 50,
     RED},
    {"ObjectDestroyed", nullptr, [](Screen& s) { s.Red->Object().Destroy(); }, 50, BLACK, 2},
    {"GraphicAddedToAnEmptyElement", nullptr,
     [](Screen& s) {
         s.Slot->AddComponent<Image>().Colour = {0, 1, 0, 1};
     },
     450, GREEN},
    {"ChildAddedUnderAnEmptyElement", nullptr,
     [](Screen& s) {
         GameObject& child = s.Slot->CreateChild("Child");
         auto& rt = child.AddComponent<RectTransform>();
         rt.AnchorMin = {0, 0};
         rt.AnchorMax = {1, 1};
         rt.SizeDelta = {0, 0};
         child.AddComponent<Image>().Colour = {0, 1, 0, 1};
     },
     450, GREEN},
    {"GroupFaded", nullptr, [](Screen& s) { s.Group->Alpha = 0.0f; }, 50, BLACK},
    {"GroupFadedIn", [](Screen& s) { s.Group->Alpha = 0.0f; }, [](Screen& s) { s.Group->Alpha = 1.0f; }, 50, RED},
    {"GroupSwitchedOff", [](Screen& s) { s.Group->Alpha = 0.0f; }, [](Screen& s) { s.Group->SetEnabled(false); }, 50,
     RED},
    {"MaskAdded", nullptr, [](Screen& s) { s.Panel->AddComponent<RectMask>(); }, 150, BLACK},
    {"MaskSwitchedOff", [](Screen& s) { s.Panel->AddComponent<RectMask>(); },
     [](Screen& s) { s.Panel->GetComponent<RectMask>()->SetEnabled(false); }, 150, RED},
    {"ElementMoved", nullptr,
     [](Screen& s) {
         s.Red->GetComponent<RectTransform>()->AnchoredPosition = {800, 0};
     },
     450, RED},
    {"MovedOutOfAFadedGroup", [](Screen& s) { s.Group->Alpha = 0.0f; },
     [](Screen& s) { s.Red->Object().SetParent(s.Canvas); }, 50, RED},
    {"ColourChanged", nullptr,
     [](Screen& s) {
         s.Red->Colour = {0, 0, 1, 1};
     },
     50, BLUE},
};

INSTANTIATE_TEST_SUITE_P(EachKind, DrawListTest, testing::ValuesIn(CHANGES),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.Name); });

// An element that fits its height to its column of one 40-unit child, made or
// shown after the layer's lists were found.
struct LateFitter {
    const char* Name;
    bool StartsHidden;  // the element (or, with InHiddenParent, its parent) starts switched off
    bool InHiddenParent;
    bool FitterAddedLater;
};

class LateFitterTest : public UiFixture, public testing::WithParamInterface<LateFitter> {};

TEST_P(LateFitterTest, SizesTheElementByTheNextFrame) {
    const LateFitter& c = GetParam();
    auto& canvas = MakeCanvas();
    auto& holder = MakeElement(canvas, "Holder", {0, 0, 400, 400});
    run_.AdvanceFrames(2);  // the lists are found without the element
    auto& element = MakeElement(holder, "Fitted", {0, 0, 100, 10});
    element.AddComponent<VerticalLayoutGroup>();
    MakeElement(element, "Child", {0, 0, 100, 40});
    auto fit = [&] { element.AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize; };
    if (!c.FitterAddedLater) fit();
    GameObject& hidden = c.InHiddenParent ? holder : element;
    if (c.StartsHidden) hidden.SetActive(false);
    run_.AdvanceFrames(2);
    auto& rect = *element.GetComponent<RectTransform>();
    ASSERT_FLOAT_EQ(rect.Size().Y, 10.0f) << "nothing should have fitted it yet";
    if (c.StartsHidden) hidden.SetActive(true);
    if (c.FitterAddedLater) fit();
    run_.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(rect.Size().Y, 40.0f);
}

const LateFitter LATE_FITTERS[] = {
    {"ElementShown", true, false, false},
    {"ParentShown", true, true, false},
    {"FitterAdded", false, false, true},
};

INSTANTIATE_TEST_SUITE_P(EachWay, LateFitterTest, testing::ValuesIn(LATE_FITTERS),
                         [](const testing::TestParamInfo<LateFitter>& info) { return std::string(info.param.Name); });

// A mark switched on and off in a column: shown or hidden by the next frame
// either way, and laid out again only when layout or the pointer reads it.
struct MarkSwitch {
    const char* Name;
    bool RaycastTarget;
    bool IgnoredByLayout;
    bool OwnFitter;
    bool Measured;  // expected: a layout pass follows the switch
};

class MarkSwitchTest : public UiFixture, public testing::WithParamInterface<MarkSwitch> {};

TEST_P(MarkSwitchTest, ShowsAtOnceAndIsLaidOutOnlyWhenMeasured) {
    const MarkSwitch& c = GetParam();
    auto& canvas = MakeCanvas();
    auto& column = MakeElement(canvas, "Column", {0, 0, 200, 400});
    column.AddComponent<VerticalLayoutGroup>();
    Image& mark = MakeImage(column, "Mark", {0, 0, 200, 200}, {1, 0, 0, 1});
    mark.RaycastTarget = c.RaycastTarget;
    if (c.IgnoredByLayout) mark.Object().AddComponent<LayoutElement>().IgnoreLayout = true;
    if (c.OwnFitter) mark.Object().AddComponent<ContentSizeFitter>();
    run_.AdvanceFrames(3);
    for (bool on : {false, true}) {
        const std::uint64_t passes = gfx_->LayoutPasses();
        mark.SetEnabled(on);
        auto f = Frame();
        const Vec2 at = CentreOf(mark.Object());
        EXPECT_TRUE(Near(PixelAt(f.get(), int(at.X), int(at.Y)), on ? RED : BLACK)) << (on ? "switched on" : "off");
        EXPECT_EQ(gfx_->LayoutPasses() > passes, c.Measured) << (on ? "switched on" : "off");
    }
}

const MarkSwitch MARK_SWITCHES[] = {
    {"IgnoredByTheColumn", false, true, false, false},
    {"MeasuredByTheColumn", false, false, false, true},
    {"WithAFitter", false, true, true, true},
    {"HitByThePointer", true, true, false, true},
};

INSTANTIATE_TEST_SUITE_P(EachMark, MarkSwitchTest, testing::ValuesIn(MARK_SWITCHES),
                         [](const testing::TestParamInfo<MarkSwitch>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace engine::test
