/*
 * Drives the frame loop, either through a headless runner or through a runtime built around a stub
 * display and input, and checks what runs, in which order and for how long. The hook tests advance
 * a fixed number of frames and then compare what was recorded. The loop tests call Run, which
 * returns once a component has asked the display to quit. The last test runs in real time: a
 * component sets a one-time timer while the stub input writes down how long the loop rests.
 */
#include "engine/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using engine::FramePhase;
using engine::LogLevel;
using ::testing::ElementsAre;

namespace {

class Stepper : public engine::Component {
public:
    // Must point at a list before the first frame runs, since both hooks write through it.
    std::vector<std::string>* order = nullptr;

protected:
    void OnUpdate() override { order->push_back("update"); }
    void OnLateUpdate() override { order->push_back("late"); }
};

TEST(RuntimeTest, HooksRunAroundTheFrameSteps) {
    engine::HeadlessRunner run;
    std::vector<std::string> order;
    run.Scenes().CreateScene("S").CreateObject("O").AddComponent<Stepper>().order = &order;
    // Registered ahead of the BeforeUpdate hook yet expected last, so the phase decides the order
    // and not the time of registration.
    run.GetRuntime().AddFrameHook(FramePhase::Render, [&] { order.push_back("render"); });
    run.GetRuntime().AddFrameHook(FramePhase::BeforeUpdate, [&] { order.push_back("before"); });
    run.AdvanceFrames(1);
    EXPECT_THAT(order, ElementsAre("before", "update", "late", "render"));
}

TEST(RuntimeTest, HooksMayAddAndRemoveHooksWhileRunning) {
    engine::HeadlessRunner run;
    auto& rt = run.GetRuntime();
    int self = 0, added = 0, failing = 0;
    engine::FrameHookId selfId = 0;
    // The hook captures selfId by reference because the id is known only after AddFrameHook has
    // returned; the hook first runs later, inside AdvanceFrames.
    selfId = rt.AddFrameHook(FramePhase::Render, [&] {
        ++self;
        rt.RemoveFrameHook(selfId);
        // Frame 1 adds eight hooks, which run in frames 2 and 3, so added ends at 8 * 2 = 16. The
        // removal above keeps this from happening again.
        for (int i = 0; i < 8; ++i) rt.AddFrameHook(FramePhase::Render, [&] { ++added; });
    });
    rt.AddFrameHook(FramePhase::Render, [&] {
        ++failing;
        throw std::runtime_error("draw broke");
    });
    run.AdvanceFrames(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 16) << "added hooks start with the next frame";
    EXPECT_EQ(failing, 3) << "a failing hook is logged and runs again next frame";
    EXPECT_TRUE(run.Log().Contains(LogLevel::Error, "A frame hook failed: draw broke"));
}

TEST(RuntimeTest, CreateObjectWithoutAnySceneMakesOne) {
    engine::HeadlessRunner run;
    auto& o = run.GetRuntime().CreateObject("Game");
    EXPECT_EQ(o.Name(), "Game");
    ASSERT_NE(run.Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(&o.GetScene(), run.Scenes().ActiveScene());
}

TEST(RuntimeTest, RunStopsWhenQuitIsAsked) {
    engine::HeadlessRunner run;
    struct Quitter : engine::Component {
        int frames = 0;
        void OnUpdate() override {
            if (++frames == 3) GetRuntime().GetDisplay().RequestQuit();
        }
    };
    auto& q = run.Scenes().CreateScene("S").CreateObject("Q").AddComponent<Quitter>();
    // The handle is taken before Run because the reference q must not be used once the scenes are
    // unloaded.
    engine::Handle<Quitter> h(q);
    run.GetRuntime().Run();
    EXPECT_FALSE(h) << "the scenes are unloaded when the loop ends";
    EXPECT_EQ(run.GetTime().FrameCount(), 3);
}

}  // namespace

namespace {

// A display whose frames never change, and input that records the loop's rests.
class StillDisplay : public engine::HeadlessDisplay {
public:
    bool still = true;
    bool LastFrameUnchanged() const override { return still; }
};

class RestingInput : public engine::InputSource {
public:
    std::vector<double>* rests = nullptr;
    void Poll(std::vector<engine::InputEvent>&) override {}
    void WaitForInput(double seconds) override {
        rests->push_back(seconds);
        // Passing the call on makes the loop really wait; recording alone would let it go round
        // without a pause.
        InputSource::WaitForInput(seconds);
    }
};

struct Rested {
    std::int64_t frames = 0;
    std::vector<double> rests;
    double bellRungAt = -1;
};

class Bell : public engine::Component {
public:
    Rested* out = nullptr;
    bool busyEveryFrame = false;

protected:
    void OnStart() override {
        ScheduleOnce([this] { out->bellRungAt = GetTime().GameTime(); }, 0.6f);
        // This task is waiting for the next frame at all times, which must keep the loop from
        // resting even on a still screen.
        if (busyEveryFrame) StartTask(Tick());
    }
    void OnUpdate() override {
        if (GetTime().GameTime() >= 0.8) GetRuntime().GetDisplay().RequestQuit();
    }

private:
    engine::Task Tick() {
        for (;;) co_await engine::NextFrame();
    }
};

// 0.8 s of game time at a 100 fps cap, timed by the wall clock.
Rested RunLoop(bool still, bool busyEveryFrame) {
    Rested r;
    auto display = std::make_unique<StillDisplay>();
    display->still = still;
    display->SetTargetFrameRate(100);
    display->SetVSync(false);
    auto input = std::make_unique<RestingInput>();
    // The input and the bell both write into r, which is declared before the runtime and so
    // outlives it.
    input->rests = &r.rests;
    engine::Runtime rt({}, std::move(display), std::move(input));
    auto& bell = rt.Scenes().CreateScene("S").CreateObject("Bell").AddComponent<Bell>();
    bell.out = &r;
    bell.busyEveryFrame = busyEveryFrame;
    rt.Run();
    r.frames = rt.GetTime().FrameCount();
    return r;
}

TEST(RuntimeTest, AStillScreenRestsUntilTheNextTimerAndBusyFramesDoNot) {
    Rested still = RunLoop(true, false);
    ASSERT_FALSE(still.rests.empty());
    for (double s : still.rests) {
        EXPECT_GT(s, 0.0);
        EXPECT_LE(s, 0.1);  // never more than a longest frame
    }
    EXPECT_LT(still.frames, 50) << "80 frames without resting";
    EXPECT_GE(still.bellRungAt, 0.6);
    // A rest may last up to 0.1 s, so one begun shortly before 0.6 could end near 0.7 if the timer
    // did not cut it short.
    EXPECT_LT(still.bellRungAt, 0.63) << "a rest ends when a timer is due";

    EXPECT_TRUE(RunLoop(false, false).rests.empty()) << "a changing screen paces by the frame cap";
    EXPECT_TRUE(RunLoop(true, true).rests.empty()) << "a task waiting on frames keeps them coming";
}

}  // namespace
