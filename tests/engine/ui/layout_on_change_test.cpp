// The layout pass and the pointer's hit test are skipped while nothing they read
// has changed: here, every kind of change must still be seen.
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

#include <functional>
#include <ostream>

namespace engine::test {
namespace {

// A column that fits its height to a wrapping line of text, a box of a
// preferred height, a plain element of its own height and a spare one that
// starts out hidden; and an element beside the column.
class LayoutOnChange : public UiFixture {
public:
    LayoutOnChange()
        : canvas(MakeCanvas()),
          column(MakeElement(canvas, "Column", {100, 100, 500, 10})),
          text(MakeElement(column, "Line", {0, 0, 10, 10}).AddComponent<Text>()),
          box(MakeElement(column, "Box", {0, 0, 10, 10}).AddComponent<LayoutElement>()),
          plain(MakeElement(column, "Plain", {0, 0, 10, 70})),
          spare(MakeElement(column, "Spare", {0, 0, 10, 30})),
          elsewhere(MakeElement(canvas, "Elsewhere", {800, 100, 10, 90})) {
        column.AddComponent<VerticalLayoutGroup>().ChildControlWidth = true;
        column.AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize;
        text.Content = "A short line";
        box.PreferredHeight = 50;
        spare.SetActive(false);
        run_.AdvanceFrames(3);
    }

    GameObject& MakeChild(GameObject& parent, Rect r) { return MakeElement(parent, "New", r); }
    Graphics& Gfx() { return *gfx_; }
    VerticalLayoutGroup& Group() { return *column.GetComponent<VerticalLayoutGroup>(); }
    RectTransform& RectOf(GameObject& o) { return *o.GetComponent<RectTransform>(); }
    float ColumnHeight() { return RectOf(column).Size().Y; }

    GameObject& canvas;
    GameObject& column;
    Text& text;
    LayoutElement& box;
    GameObject& plain;
    GameObject& spare;
    GameObject& elsewhere;
};

TEST_F(LayoutOnChange, AStillInterfaceIsNeitherLaidOutNorHitTestedAgain) {
    auto& events = *MakeEventSystem().GetComponent<EventSystem>();
    run_.Input().MovePointer({300, 300});
    run_.AdvanceFrames(2);
    const auto layouts = gfx_->LayoutPasses(), hitTests = events.PointerHitTests();
    run_.AdvanceFrames(10);
    EXPECT_EQ(gfx_->LayoutPasses(), layouts);
    EXPECT_EQ(events.PointerHitTests(), hitTests);
    // The same value again is no change either.
    text.Content = "A short line";
    box.PreferredHeight = 50;
    run_.AdvanceFrames(1);
    EXPECT_EQ(gfx_->LayoutPasses(), layouts);

    run_.Input().MovePointer({310, 300});
    run_.AdvanceFrames(1);
    EXPECT_EQ(events.PointerHitTests(), hitTests + 1) << "the pointer moved";
    EXPECT_EQ(gfx_->LayoutPasses(), layouts) << "a moving pointer changes no layout";
}

struct LayoutChange {
    const char* name;
    std::function<void(LayoutOnChange&)> apply;
};

const std::string LONG_LINE =
    "A much longer line of speech, long enough to wrap onto more than one line in a column this wide.";

// Each change alters the column's height; the next frame must show the height
// that a whole layout from scratch gives.
const LayoutChange LAYOUT_CHANGES[] = {
    {"TextContent", [](LayoutOnChange& f) { f.text.SetText(LONG_LINE); }},
    {"FontSize", [](LayoutOnChange& f) { f.text.FontSize = 60; }},
    {"TextLook",
     [](LayoutOnChange& f) {
         TextLook look;
         look.Scale = 2.0f;
         f.Gfx().SetTextLook(look);
     }},
    {"PreferredHeight", [](LayoutOnChange& f) { f.box.PreferredHeight = 120; }},
    {"IgnoreLayout", [](LayoutOnChange& f) { f.box.IgnoreLayout = true; }},
    {"LayoutElementSwitchedOff", [](LayoutOnChange& f) { f.box.SetEnabled(false); }},
    {"ChildShown", [](LayoutOnChange& f) { f.spare.SetActive(true); }},
    {"ChildMovedIn", [](LayoutOnChange& f) { f.elsewhere.SetParent(&f.column, false); }},
    {"ChildMade",
     [](LayoutOnChange& f) {
         f.MakeChild(f.column, {0, 0, 10, 40});
     }},
    {"ChildResized",
     [](LayoutOnChange& f) {
         f.RectOf(f.plain).SizeDelta = {10, 200};
     }},
    {"Spacing", [](LayoutOnChange& f) { f.Group().Spacing = 30; }},
    {"Padding",
     [](LayoutOnChange& f) {
         f.Group().Pad = {0, 0, 40, 40};
     }},
    {"ColumnNarrowed", [](LayoutOnChange& f) { f.RectOf(f.column).SizeDelta.Edit()->X = 80; }},
};

void PrintTo(const LayoutChange& c, std::ostream* out) { *out << c.name; }

class LayoutChanges : public LayoutOnChange, public testing::WithParamInterface<LayoutChange> {};

TEST_P(LayoutChanges, AreLaidOutByTheNextFrame) {
    const float before = ColumnHeight();
    GetParam().apply(*this);
    run_.AdvanceFrames(1);
    const float after = ColumnHeight();
    EXPECT_NE(after, before) << "the change should matter to the column";
    RebuildLayout(RectOf(canvas));
    RebuildLayout(RectOf(canvas));
    EXPECT_EQ(ColumnHeight(), after) << "the frame left the layout stale";
}

INSTANTIATE_TEST_SUITE_P(Changes, LayoutChanges, testing::ValuesIn(LAYOUT_CHANGES),
                         [](const testing::TestParamInfo<LayoutChange>& info) { return std::string(info.param.name); });

// Two buttons in the same place, "Over" on a layer above "Under"; the pointer
// rests on them. Each change below makes the press that follows, at the same
// spot and with no movement in between, land on the other one.
struct HitChange {
    const char* name;
    std::function<void(GameObject& over, GameObject& top)> apply;
};

void PrintTo(const HitChange& c, std::ostream* out) { *out << c.name; }

class PointerStill : public UiFixture, public testing::WithParamInterface<HitChange> {};

TEST_P(PointerStill, FindsWhatChangedUnderIt) {
    MakeEventSystem();
    int under = 0, over = 0;
    auto& bottom = MakeCanvas(0, "Bottom");
    auto& top = MakeCanvas(10, "Top");
    top.AddComponent<CanvasGroup>();  // blocking, until a case says otherwise
    MakeImage(bottom, "Under", {0, 0, 400, 400}, {1, 1, 1, 1})
        .Object()
        .AddComponent<Button>()
        .OnClick.Add(&bottom, 1, [&] { ++under; });
    auto& overObject = MakeImage(top, "Over", {0, 0, 400, 400}, {1, 1, 1, 1}).Object();
    overObject.AddComponent<Button>().OnClick.Add(&top, 1, [&] { ++over; });
    const Vec2 at = CentreOf(overObject);
    run_.Input().MovePointer(at);
    run_.AdvanceFrames(3);

    GetParam().apply(overObject, top);
    run_.AdvanceFrames(1);
    run_.Input().Click(at);
    run_.AdvanceFrames(1);
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PointerStill,
    testing::Values(
        HitChange{"RaycastTargetOff", [](GameObject& o, auto&) { o.GetComponent<Image>()->RaycastTarget = false; }},
        HitChange{"GraphicSwitchedOff", [](GameObject& o, auto&) { o.GetComponent<Image>()->SetEnabled(false); }},
        HitChange{"GroupLetsThrough",
                  [](auto&, GameObject& top) { top.GetComponent<CanvasGroup>()->BlocksRaycasts = false; }},
        HitChange{"Hidden", [](GameObject& o, auto&) { o.SetActive(false); }},
        HitChange{"MovedAway",
                  [](GameObject& o, auto&) {
                      o.GetComponent<RectTransform>()->AnchoredPosition = {600, 0};
                  }},
        HitChange{"Shrunk",
                  [](GameObject& o, auto&) {
                      o.GetComponent<RectTransform>()->SizeDelta = {10, 10};
                  }},
        HitChange{"LayerLowered", [](auto&, GameObject& top) { top.GetComponent<Canvas>()->SortOrder = -1; }},
        HitChange{"LayerSwitchedOff", [](auto&, GameObject& top) { top.GetComponent<Canvas>()->SetEnabled(false); }},
        HitChange{"LayerDestroyed", [](auto&, GameObject& top) { top.Destroy(); }}),
    [](const testing::TestParamInfo<HitChange>& info) { return std::string(info.param.name); });

// The other way round: a target switched back on under a still pointer takes the press.
TEST_F(LayoutOnChange, APointerThatStaysStillFindsATargetSwitchedBackOn) {
    MakeEventSystem();
    int clicks = 0;
    auto& button = MakeImage(canvas, "Button", {1000, 500, 300, 200}, {1, 1, 1, 1});
    button.RaycastTarget = false;
    button.Object().AddComponent<Button>().OnClick.Add(&button, 1, [&] { ++clicks; });
    const Vec2 at = CentreOf(button.Object());
    run_.Input().MovePointer(at);
    run_.AdvanceFrames(3);
    button.RaycastTarget = true;
    run_.AdvanceFrames(1);
    run_.Input().Click(at);
    run_.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
