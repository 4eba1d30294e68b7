/*
 * Drives a 2x2 grid of buttons with scripted keys and pointer input, then checks which object the
 * event system holds as selected and which handlers were called. The fixture builds the event
 * system, the canvas and the grid before a test body runs. Input is queued on the runner and takes
 * effect when a frame is advanced, so checks follow a frame. Two small recorder components count
 * what is delivered to them.
 */
#include "engine/fields.h"
#include "engine/sprite.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Records what the input-selection system delivers to its object.
class Recorder : public Component, public CancelHandler, public SubmitHandler {
public:
    int Cancels = 0;
    int Submits = 0;
    bool Use = true;
    void OnCancel(BaseEventData& e) override {
        ++Cancels;
        e.Used = Use;
    }
    void OnSubmit(BaseEventData&) override { ++Submits; }
};

class ReleaseRecorder : public Component, public PointerReleaseHandler {
public:
    int Releases = 0;
    void OnPointerRelease() override { ++Releases; }
};

class NavigationTest : public UiFixture {
protected:
    NavigationTest() : events_(MakeEventSystem().GetComponent<EventSystem>()), canvas_(&MakeCanvas()) {
        // A 2x2 grid of buttons.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col) {
                std::string name = "B" + std::to_string(row) + std::to_string(col);
                // Canvas y runs upwards, so row 0 is the upper one: B00 sits at (100, 600) and B11
                // at (500, 300).
                MakeImage(*canvas_, name, {100.0f + 400 * col, 600.0f - 300 * row, 200, 100}, {1, 1, 1, 1});
                grid_[row][col] = &canvas_->Find(name)->AddComponent<Button>();
            }
    }
    void Tap(Key k) {
        run_.Input().Tap(k);
        // The tap is queued first, and this frame lets the event system act on it before the
        // caller checks.
        run_.AdvanceFrames(1);
    }
    GameObject* Selected() const { return events_->Selected(); }

    EventSystem* events_;
    GameObject* canvas_;
    Button* grid_[2][2];
};

TEST_F(NavigationTest, ArrowsMoveByGeometryAndStartFromTheFirstElement) {
    events_->FirstSelected = &grid_[0][1]->Object();
    Tap(Key::Down);
    EXPECT_EQ(Selected(), &grid_[0][1]->Object()) << "nothing was selected: the first element is";
    Tap(Key::Left);
    EXPECT_EQ(Selected(), &grid_[0][0]->Object());
    Tap(Key::Down);
    EXPECT_EQ(Selected(), &grid_[1][0]->Object());
    Tap(Key::Down);
    EXPECT_EQ(Selected(), &grid_[1][0]->Object()) << "nothing below: the selection stays";
    Tap(Key::Right);
    EXPECT_EQ(Selected(), &grid_[1][1]->Object());
    Tap(Key::Up);
    EXPECT_EQ(Selected(), &grid_[0][1]->Object());
}

TEST_F(NavigationTest, NavigationSkipsControlsThatCannotBeUsed) {
    grid_[0][1]->Interactable = false;
    grid_[0][0]->Select();
    // B01 is level with B00 but disabled, so the move goes diagonally down to B11 at (500, 300).
    Tap(Key::Right);
    EXPECT_EQ(Selected(), &grid_[1][1]->Object()) << "the nearest usable control to the right";
}

TEST_F(NavigationTest, TabCyclesInHierarchyOrder) {
    grid_[1][1]->Select();
    // B11 is last in the hierarchy, so Tab wraps round to B00.
    Tap(Key::Tab);
    EXPECT_EQ(Selected(), &grid_[0][0]->Object());
    // Shift stays down through the next tap, which reverses the cycle and wraps from the first
    // button back to the last.
    run_.Input().Press(Key::LeftShift);
    Tap(Key::Tab);
    EXPECT_EQ(Selected(), &grid_[1][1]->Object());
}

TEST_F(NavigationTest, SubmitClicksTheSelectedButton) {
    int clicks = 0;
    grid_[1][0]->OnClick.Add(this, 1, [&] { ++clicks; });
    Tap(Key::Return);
    EXPECT_EQ(clicks, 0) << "nothing selected";
    grid_[1][0]->Select();
    Tap(Key::Return);
    Tap(Key::KeypadEnter);
    Tap(Key::Space);
    EXPECT_EQ(clicks, 3);
}

TEST_F(NavigationTest, CancelGoesToTheSelectedElementsHandlers) {
    auto& onButton = grid_[0][0]->Object().AddComponent<Recorder>();
    auto& onCanvas = canvas_->AddComponent<Recorder>();
    grid_[0][0]->Select();
    Tap(Key::Escape);
    EXPECT_EQ(onButton.Cancels, 1);
    EXPECT_EQ(onCanvas.Cancels, 0) << "the nearest handler takes it";
    grid_[1][1]->Select();
    Tap(Key::Escape);
    EXPECT_EQ(onCanvas.Cancels, 1) << "from a control without a handler it goes up to its parents";
}

TEST_F(NavigationTest, TheMostRecentlyEnabledSystemHandlesInput) {
    auto& second = MakeEventSystem();
    auto* other = second.GetComponent<EventSystem>();
    // The newer system is current although the fixture's is still enabled, so the tap below
    // reaches it alone.
    EXPECT_EQ(EventSystem::Current(run_.GetRuntime()), other);
    other->FirstSelected = &grid_[1][1]->Object();
    Tap(Key::Down);
    EXPECT_EQ(other->Selected(), &grid_[1][1]->Object());
    EXPECT_EQ(events_->Selected(), nullptr);
    other->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(run_.GetRuntime()), events_);
    EXPECT_FALSE(grid_[1][1]->IsSelected()) << "a system switched off lets go of its selection";
}

TEST_F(NavigationTest, ClickingEmptySpaceClearsTheSelection) {
    grid_[0][0]->Select();
    // In canvas units this is (10, 1070), above and to the left of the whole grid.
    Click({5, 5});
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(NavigationTest, ReleaseGoesToTheSceneObjectWhereThePressBegan) {
    GameObject& camObj = run_.GetRuntime().CreateObject("Camera");
    camObj.AddComponent<Camera>().OrthographicSize = 5;
    GameObject& spiral = run_.GetRuntime().CreateObject("Spiral");
    spiral.GetTransform().SetPosition({3, 2, 0});
    spiral.AddComponent<PointerArea>().Radius = 0.5f;
    auto& rec = spiral.AddComponent<ReleaseRecorder>();
    Camera* cam = camObj.GetComponent<Camera>();
    // The aim is 0.2 units above the centre, inside the radius of 0.5.
    Vec2 on = cam->WorldToScreen({3, 2.2f});
    run_.Input().MovePointer(on);
    run_.Input().PointerPress(on);
    // The press needs a frame of its own while the pointer is still on the circle; the release
    // then comes far away and still goes to the object pressed.
    run_.AdvanceFrames(1);
    run_.Input().MovePointer({10, 10});
    run_.Input().PointerRelease({10, 10});
    run_.AdvanceFrames(1);
    EXPECT_EQ(rec.Releases, 1);
    // 0.6 units from the centre, just beyond the radius of 0.5.
    Vec2 off = cam->WorldToScreen({3.6f, 2});
    Click(off);
    EXPECT_EQ(rec.Releases, 1) << "outside the circle";
}

}  // namespace
}  // namespace engine::test
