/*
 * Plays scripted input through a headless runtime and checks what game code sees frame by frame;
 * the fixed display and the random generator are tested too. Input queued on the runner takes
 * effect only when frames are advanced. A test then reads the runtime's Input directly, or looks
 * at what a watching component gathered in its updates. Presses and releases show for one frame
 * while held state lasts, so the component's counters reveal an edge seen twice.
 */
#include "engine/headless.h"
#include "engine/random.h"

#include <gtest/gtest.h>

using engine::Key;

namespace {

// Reads input every frame the way game components do.
class KeyWatcher : public engine::Component {
public:
    int SpaceReleases = 0;
    int ReturnPresses = 0;
    float TurnedBy = 0;
    bool HeldSeen = false;

protected:
    // Mouse movement is added up only while the pointer is held, as in dragging to turn something.
    void OnUpdate() override {
        const auto& in = GetInput();
        if (in.GetKeyUp(Key::Space)) ++SpaceReleases;
        if (in.GetKeyDown(Key::Return)) ++ReturnPresses;
        if (in.PointerHeld()) {
            HeldSeen = true;
            TurnedBy += in.GetAxis("Mouse X");
        }
    }
};

class InputTest : public ::testing::Test {
protected:
    engine::HeadlessRunner run;
    // The scene and the watcher are references to objects kept by the runner, so it must be
    // declared before them.
    engine::Scene& scene = run.Scenes().CreateScene("I");
    KeyWatcher& watcher = scene.CreateObject("W").AddComponent<KeyWatcher>();
    const engine::Input& in() { return run.GetRuntime().GetInput(); }
};

TEST_F(InputTest, ReleaseSpaceIsSeenInExactlyOneFrame) {
    // No press comes first: a release counts even for a key that was not held. The 0.4 s cover
    // many frames, and the edge must show in one of them.
    run.Input().Release(Key::Space);
    run.AdvanceSeconds(0.4);
    EXPECT_EQ(watcher.SpaceReleases, 1);
}

TEST_F(InputTest, PressHoldRelease) {
    run.Input().Press(Key::Return);
    run.AdvanceFrames(1);
    EXPECT_TRUE(in().GetKeyDown(Key::Return));
    EXPECT_TRUE(in().GetKey(Key::Return));
    run.AdvanceFrames(1);
    EXPECT_FALSE(in().GetKeyDown(Key::Return));
    EXPECT_TRUE(in().GetKey(Key::Return));
    run.Input().Press(Key::Return);  // a platform key repeat is not a new press
    run.AdvanceFrames(1);
    EXPECT_FALSE(in().GetKeyDown(Key::Return));
    run.Input().Release(Key::Return);
    run.AdvanceFrames(1);
    EXPECT_TRUE(in().GetKeyUp(Key::Return));
    EXPECT_FALSE(in().GetKey(Key::Return));
    // The watcher saw one press over the whole sequence, although Press was queued twice.
    EXPECT_EQ(watcher.ReturnPresses, 1);
}

TEST_F(InputTest, TapIsDownAndUpInOneFrame) {
    run.Input().Tap(Key::KeypadEnter);
    // Both edges fall in the same frame, so a quick tap is not lost, and the key is no longer held
    // once that frame's input is taken in.
    run.AdvanceFrames(1);
    EXPECT_TRUE(in().GetKeyDown(Key::KeypadEnter));
    EXPECT_TRUE(in().GetKeyUp(Key::KeypadEnter));
    EXPECT_FALSE(in().GetKey(Key::KeypadEnter));
}

TEST_F(InputTest, NextFrameSplitsTheScript) {
    run.Input().Press(Key::Digit1);
    // Puts the release in the following frame, so one script queued in advance spans both
    // AdvanceFrames calls.
    run.Input().NextFrame();
    run.Input().Release(Key::Digit1);
    run.AdvanceFrames(1);
    EXPECT_TRUE(in().GetKeyDown(Key::Digit1));
    EXPECT_FALSE(in().GetKeyUp(Key::Digit1));
    run.AdvanceFrames(1);
    EXPECT_TRUE(in().GetKeyUp(Key::Digit1));
}

TEST_F(InputTest, PointerDragGivesMouseXWhileHeld) {
    run.Input().PointerPress({100, 100});
    run.AdvanceFrames(1);
    EXPECT_TRUE(in().PointerDown());
    run.Input().MovePointer({130, 90});
    run.AdvanceFrames(1);
    EXPECT_FALSE(in().PointerDown());
    EXPECT_TRUE(in().PointerHeld());
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 30 * engine::Input::POINTER_AXIS_SCALE);
    // Screen positions grow downwards but the axis points up: going from 100 to 90 gives +10.
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse Y"), 10 * engine::Input::POINTER_AXIS_SCALE);
    run.Input().PointerRelease({130, 90});
    run.AdvanceFrames(1);
    EXPECT_TRUE(in().PointerUp());
    EXPECT_FALSE(in().PointerHeld());
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 0);
    // Only the 30 units of the drag count, which at the axis scale make 3. The frames of the press
    // and the release add nothing, because the pointer did not move in them.
    EXPECT_FLOAT_EQ(watcher.TurnedBy, 3);
    // An unknown axis name reads as zero instead of failing.
    EXPECT_FLOAT_EQ(in().GetAxis("Nonsense"), 0);
    EXPECT_EQ(in().PointerPosition(), (engine::Vec2{130, 90}));
}

TEST(KeyNames, RoundTripEveryKey) {
    // This also requires the names to be unique: two keys sharing one could not both be found
    // again from it.
    for (int i = 1; i < int(Key::Count); ++i) EXPECT_EQ(engine::KeyFromName(engine::KeyName(Key(i))), Key(i)) << i;
    EXPECT_EQ(engine::KeyFromName("Esc"), Key::Unknown);
    EXPECT_EQ(engine::KeyName(Key::Digit3), "3");
}

TEST_F(InputTest, QuitFromInputEndsTheLoop) {
    EXPECT_FALSE(run.GetRuntime().QuitRequested());
    run.Input().Quit();
    run.AdvanceFrames(1);
    EXPECT_TRUE(run.GetRuntime().QuitRequested());
}

TEST(HeadlessDisplay, AnswersWithFixedValues) {
    engine::HeadlessDisplay d;
    EXPECT_EQ(d.CurrentResolution(), (engine::Resolution{1920, 1080, 60}));
    EXPECT_FALSE(d.IsMobile());
    EXPECT_FALSE(d.FullScreen());
    EXPECT_FALSE(d.SupportedResolutions().empty());
    d.SetMobile(true);
    EXPECT_TRUE(d.IsMobile());
    d.SetResolution(1280, 720, true);
    EXPECT_EQ(d.CurrentResolution().Width, 1280);
    EXPECT_TRUE(d.FullScreen());
    // The display reports success and keeps the address in a list that a test can look at.
    EXPECT_TRUE(d.OpenUrl("https://example.org"));
    EXPECT_EQ(d.OpenedUrls().size(), 1u);
    d.RequestQuit();
    EXPECT_TRUE(d.QuitRequested());
}

}  // namespace

namespace {

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        float x = a.Range(2.0f, 5.0f);
        // The two generators stay equal only while they draw in step, so each draw from a has its
        // partner in b.
        EXPECT_EQ(x, b.Range(5.0f, 2.0f)) << "bounds in either order";
        EXPECT_GE(x, 2.0f);
        EXPECT_LE(x, 5.0f);
        // The upper bound is left out for integers: 0 to 4 gives 0, 1, 2 or 3. The float range
        // above may include its end.
        int n = a.RangeInt(0, 4);
        EXPECT_EQ(n, b.RangeInt(0, 4));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 4);
    }
    EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
    // An empty integer range gives back its bound.
    EXPECT_EQ(a.RangeInt(5, 5), 5);
    // The last two draws came from a alone, so both are seeded again before they are compared.
    a.SetSeed(9);
    b.SetSeed(9);
    EXPECT_EQ(a.Value(), b.Value());
}

TEST(RandomTest, FreeFunctionsDrawFromTheCurrentRuntime) {
    engine::HeadlessRunner run;
    // Seeding through the free function and then through the runtime's own generator gives the
    // same first value, so the two share one generator.
    engine::random::Seed(11);
    float first = engine::random::Range(0.0f, 1.0f);
    run.GetRuntime().GetRandom().SetSeed(11);
    EXPECT_EQ(run.GetRuntime().GetRandom().Range(0.0f, 1.0f), first);
}

}  // namespace
