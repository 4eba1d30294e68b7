/*
 * Pins down the order in which components are created, enabled, started, stepped, disabled and
 * destroyed, and what happens when they change the scene from inside those steps. Recorder
 * components add lines such as "a.Update" to one static journal, which the tests compare after
 * advancing a headless runtime by whole frames. Destroy only marks its target, and the removal
 * comes at the end of the next frame that runs. That is why the tests advance once before they
 * look for the result.
 */
#include "test_components.h"

#include "engine/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using engine::GameObject;
using engine::Handle;
using engine::HeadlessRunner;
using engine::LogLevel;
using engine_test::Inert;
using engine_test::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // The journal is static and outlives a test, so what an earlier one wrote is cleared first.
    Lifecycle() { Journal().clear(); }
    static std::vector<std::string>& Journal() { return Recorder::Journal(); }
    // On an active object AddComponent runs the creation and enabling steps before it returns.
    // Those two lines therefore carry the default label "r", and the given label shows only from
    // then on.
    Recorder& Add(GameObject& o, const std::string& label) {
        auto& r = o.AddComponent<Recorder>();
        r.Label = label;
        return r;
    }
    // The scene is a reference into the runner, so the runner must come first.
    HeadlessRunner run;
    engine::Scene& scene = run.Scenes().CreateScene("Test");
};

TEST_F(Lifecycle, StepsRunInOrderAcrossFramesAndDestruction) {
    GameObject& o = scene.CreateObject("A");
    auto& r = o.AddComponent<Recorder>();  // label set after creation: the first step says "r"
    r.Label = "a";
    EXPECT_THAT(Journal(), ElementsAre("r.Create", "r.Enable"));
    Journal().clear();

    // Start waits for the first frame and runs once, right before the first update, so the second
    // frame has none.
    run.AdvanceFrames(2);
    EXPECT_THAT(Journal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
    Journal().clear();

    o.Destroy();
    EXPECT_TRUE(Handle<GameObject>(o)) << "destruction waits for the end of the frame";
    run.AdvanceFrames(1);
    // A component marked for destruction still gets its steps in that frame, then is disabled and
    // destroyed in that order.
    EXPECT_THAT(Journal(), ElementsAre("a.Update", "a.LateUpdate", "a.Disable", "a.Destroy"));
}

TEST_F(Lifecycle, AncestorActivationEnablesAndDisablesDescendants) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& child = root.CreateChild("Child");
    Add(child, "c");
    run.AdvanceFrames(1);
    Journal().clear();

    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Switching off the root leaves the child's own flag alone. That is how the child comes back
    // when the root is switched on, without being told.
    EXPECT_TRUE(child.ActiveSelf());
    run.AdvanceFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("c.Disable")) << "no frame steps while inactive";
    Journal().clear();

    root.SetActive(true);
    run.AdvanceFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("c.Enable", "c.Update", "c.LateUpdate")) << "start runs only once";
}

TEST_F(Lifecycle, CreationWaitsForFirstActivation) {
    GameObject& o = scene.CreateObject("Hidden");
    o.SetActive(false);
    // The object is inactive, so nothing runs yet and the label is already set when the creation
    // step comes. The journal says "h.Create" and not "r.Create".
    Add(o, "h");
    EXPECT_THAT(Journal(), IsEmpty());
    o.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("h.Create", "h.Enable"));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotEnabled) {
    GameObject& o = scene.CreateObject("O");
    auto& r = Add(o, "r");
    r.SetEnabled(false);
    run.AdvanceFrames(1);
    // The component went live inside Add, before it was disabled, so Enable comes first. Start
    // does not run while it is disabled and is made up for after it is enabled again.
    EXPECT_THAT(Journal(), ElementsAre("r.Create", "r.Enable", "r.Disable"));
    Journal().clear();
    r.SetEnabled(true);
    run.AdvanceFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("r.Enable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringFrameStepsFromNextFrame) {
    struct Spawner : engine::Component {
        void OnUpdate() override {
            // Without the flag a new Recorder would be added in each frame.
            if (!done) {
                done = true;
                Object().AddComponent<Recorder>().Label = "late";
            }
        }
        bool done = false;
    };
    scene.CreateObject("S").AddComponent<Spawner>();
    run.AdvanceFrames(1);
    // Creation and enabling happen at once, even in the middle of a frame, but Start and the frame
    // steps wait for the next one.
    EXPECT_THAT(Journal(), ElementsAre("r.Create", "r.Enable")) << "not started yet: no steps this frame";
    Journal().clear();
    run.AdvanceFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject& o = scene.CreateObject("O");
    auto& r = Add(o, "r");
    Handle<Recorder> h(r);
    r.Destroy();
    run.AdvanceFrames(1);
    // The reference r is dead after the frame, so only the handle may be asked.
    EXPECT_FALSE(h);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Handle<GameObject>(o));
}

TEST_F(Lifecycle, HandlesKnowWhenTheTargetIsGone) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& child = root.CreateChild("Child");
    Handle<GameObject> hc(child);
    Handle<Inert> hi(child.AddComponent<Inert>());
    // A handle to a component also converts to a handle to its base class, and the converted one
    // notices the destruction too.
    Handle<engine::Component> base = hi;
    EXPECT_TRUE(hc && hi && base);
    // Destroying the root takes the child and its component with it, so the three handles go empty
    // together.
    root.Destroy();
    run.AdvanceFrames(1);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hi);
    EXPECT_FALSE(base);
    EXPECT_EQ(hi.Get(), nullptr);
}

TEST_F(Lifecycle, ExceptionInFrameStepIsLoggedAndLoopGoesOn) {
    GameObject& o = scene.CreateObject("Bad");
    auto& bad = Add(o, "bad");
    bad.ThrowInUpdate = true;
    auto& good = Add(scene.CreateObject("Good"), "good");
    run.AdvanceFrames(3);
    // The error is caught for each component and each step: Bad is stepped again in the next
    // frame, and Good is not disturbed. Three frames give three log entries, so repeated failures
    // are not folded into one.
    EXPECT_EQ(bad.Updates, 3);
    EXPECT_EQ(good.Updates, 3);
    EXPECT_EQ(run.Log().Count(LogLevel::Error), 3);
    EXPECT_TRUE(run.Log().Contains(LogLevel::Error, "OnUpdate of Recorder on 'Bad' failed: update broke"));
    EXPECT_THAT(Journal(), ::testing::Contains("bad.LateUpdate")) << "the rest of that component's frame still runs";
}

TEST_F(Lifecycle, ComponentsWithoutFrameStepCostNothingPerFrame) {
    // An Inert component must not be stepped; a Recorder must be. Both live side by side.
    GameObject& o = scene.CreateObject("O");
    o.AddComponent<Inert>();
    auto& r = Add(o, "r");
    run.AdvanceFrames(5);
    EXPECT_EQ(r.Updates, 5);
    // The probe answers from the type alone, with no object needed, whether it has an update step.
    EXPECT_FALSE(engine::detail::StepProbe<Inert>::UPDATE);
    EXPECT_TRUE(engine::detail::StepProbe<Recorder>::UPDATE);
}

TEST_F(Lifecycle, ReparentingKeepsWorldPlacementAndFollowsNewParentsActivity) {
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    a.GetTransform().SetLocalPosition({10, 0, 0});
    b.GetTransform().SetLocalPosition({0, 5, 0});
    b.SetActive(false);
    GameObject& c = a.CreateChild("C");
    Add(c, "c");
    c.GetTransform().SetLocalPosition({1, 1, 0});
    // Creation and enabling are dropped from the journal, so that only the effect of the move is
    // left.
    Journal().clear();
    // C stands at 10 + 1 = 11 and 0 + 1 = 1 in the world. To stay there under B, which is at (0,
    // 5), its local position has to become (11, -4).
    c.SetParent(&b);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_EQ(a.ChildCount(), 0u);
    EXPECT_FLOAT_EQ(c.GetTransform().Position().X, 11);
    EXPECT_FLOAT_EQ(c.GetTransform().Position().Y, 1);
    EXPECT_FALSE(c.ActiveInHierarchy());
    // C was live under A, and B is inactive, so the move itself disables it, without waiting for a
    // frame.
    EXPECT_THAT(Journal(), ElementsAre("c.Disable"));
    // A lookup by path also finds objects that are not active.
    EXPECT_EQ(scene.Find("B/C"), &c);
}

TEST_F(Lifecycle, ReparentingUnderOwnDescendantIsRefused) {
    GameObject& a = scene.CreateObject("A");
    GameObject& b = a.CreateChild("B");
    // Carrying this out would close a loop in the tree, so the call logs an error and leaves both
    // objects where they were.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(run.Log().ContainsSubstring(LogLevel::Error, "its own ancestor"));
}

TEST_F(Lifecycle, QuitNotifiesEveryCreatedComponentThenUnloads) {
    Add(scene.CreateObject("A"), "a");
    run.GetRuntime().Shutdown();
    // No frame has run, so there is no Start, yet Quit still reaches the component because it was
    // created. Quit comes before the teardown, while the scene is still whole.
    EXPECT_THAT(Journal(), ElementsAre("r.Create", "r.Enable", "a.Quit", "a.Disable", "a.Destroy"));
}

TEST_F(Lifecycle, FindFirstActiveSkipsInactiveAndDestroying) {
    GameObject& off = scene.CreateObject("Off");
    // The numbers tell which of the three components was found.
    off.AddComponent<Inert>().Number = 1;
    off.SetActive(false);
    GameObject& dying = scene.CreateObject("Dying");
    dying.AddComponent<Inert>().Number = 2;
    // No frame runs after this, so the object still exists and must be passed over because it is
    // marked.
    dying.Destroy();
    GameObject& on = scene.CreateObject("On");
    on.AddComponent<Inert>().Number = 3;
    auto* found = run.Scenes().FindFirstActive<Inert>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Number, 3);
    EXPECT_EQ(run.Scenes().FindAllActive<Inert>().size(), 1u);
}

TEST_F(Lifecycle, CreationStepThatHidesItsOwnObjectSkipsEnable) {
    // The way an overlay hides itself when created and waits to be shown.
    struct SelfHiding : engine::Component {
        // This runs inside AddComponent, so the runtime has to check again after the creation step
        // whether the object is still active before it enables the component.
        void OnCreate() override { Object().SetActive(false); }
        void OnEnable() override { ++enables; }
        void OnUpdate() override { ++updates; }
        int enables = 0, updates = 0;
    };
    GameObject& o = scene.CreateObject("Overlay");
    auto& c = o.AddComponent<SelfHiding>();
    run.AdvanceFrames(2);
    EXPECT_EQ(c.enables, 0);
    EXPECT_EQ(c.updates, 0);
    // The skipped Enable comes with the first real activation, and the updates follow from the
    // next frame.
    o.SetActive(true);
    run.AdvanceFrames(1);
    EXPECT_EQ(c.enables, 1);
    EXPECT_EQ(c.updates, 1);
}

TEST_F(Lifecycle, ExceptionsInOtherStepsAreLoggedToo) {
    struct Fragile : engine::Component {
        void OnCreate() override { throw std::runtime_error("no create"); }
        void OnStart() override { throw std::runtime_error("no start"); }
        void OnUpdate() override { ++updates; }
        int updates = 0;
    };
    // The creation step throws inside AddComponent, but the exception is logged there and the call
    // still returns the component.
    auto& f = scene.CreateObject("F").AddComponent<Fragile>();
    run.AdvanceFrames(2);
    EXPECT_EQ(f.updates, 2) << "a failed step does not take the component out";
    EXPECT_TRUE(run.Log().ContainsSubstring(LogLevel::Error, "OnCreate of "));
    EXPECT_TRUE(run.Log().ContainsSubstring(LogLevel::Error, "failed: no start"));
}

TEST_F(Lifecycle, DestroyRequestedDuringDestructionIsCarriedOut) {
    struct Chain : engine::Component {
        Handle<GameObject> next;
        void OnDestroy() override {
            // The handle is tested first because the next object may be gone by then.
            if (next) next->Destroy();
        }
    };
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    Handle<GameObject> hb(b);
    a.AddComponent<Chain>().next = &b;
    a.Destroy();
    run.AdvanceFrames(1);
    // Only one frame has run, so a request made during the teardown is carried out in the same
    // pass and not put off to the next frame.
    EXPECT_FALSE(hb);
}

TEST_F(Lifecycle, ObjectsMadeUnderADyingObjectNeverGoLive) {
    // A destruction step that builds more under its own object: the additions go with it.
    struct Builder : engine::Component {
        GameObject* elsewhere = nullptr;
        void OnDestroy() override {
            // Three ways of putting something under a dying object: a new child, a live object
            // moved in from elsewhere, and a copy made by Instantiate.
            Object().CreateChild("Late").AddComponent<Recorder>().Label = "late";
            GameObject& moved = elsewhere->CreateChild("Moved");
            // Moved hangs under Other at this point and goes live there, so unlike the other two
            // it has to be disabled and destroyed properly.
            moved.AddComponent<Recorder>().Label = "moved";
            moved.SetParent(&Object());
            GetRuntime().Instantiate(*elsewhere, &Object());
        }
    };
    GameObject& other = scene.CreateObject("Other");
    GameObject& dying = scene.CreateObject("Dying");
    dying.AddComponent<Builder>().elsewhere = &other;
    dying.Destroy();
    // Creating the objects above wrote nothing of interest; what counts is what the teardown
    // writes.
    Journal().clear();
    run.AdvanceFrames(1);
    for (auto& line : Journal()) EXPECT_FALSE(line.starts_with("late.")) << line;
    EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"moved.Disable", "moved.Destroy"}))
        << "what was live before it was moved in is torn down with it";
    Journal().clear();
    run.AdvanceFrames(2);
    EXPECT_THAT(Journal(), IsEmpty()) << "nothing made during the teardown is stepped afterwards";
    // Moved really left Other: it is not kept there by a refused move.
    EXPECT_EQ(other.ChildCount(), 0u);
}

TEST_F(Lifecycle, ComponentCanDestroyItsOwnObjectFromItsFrameStep) {
    struct Suicidal : engine::Component {
        // Destroy only marks the object, so the component may go on running until its step
        // returns. The object and its child are removed at the end of this same frame.
        void OnUpdate() override { Object().Destroy(); }
    };
    GameObject& o = scene.CreateObject("O");
    o.AddComponent<Suicidal>();
    Add(o.CreateChild("Child"), "child");
    Handle<GameObject> h(o);
    run.AdvanceFrames(1);
    EXPECT_FALSE(h);
    EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"child.Disable", "child.Destroy"}));
    run.AdvanceFrames(1);  // nothing left to step
}

// Code that is given no runtime reaches it through Current, so the runner must make its own
// runtime the current one when it is built.
TEST_F(Lifecycle, CurrentRuntimeIsTheLiveOne) { EXPECT_EQ(engine::Runtime::Current(), &run.GetRuntime()); }

}  // namespace
