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
    std::vector<std::string>* order = nullptr;

protected:
    void OnUpdate() override { order->push_back("update"); }
    void OnLateUpdate() override { order->push_back("late"); }
};

TEST(RuntimeTest, HooksRunAroundTheFrameSteps) {
    engine::HeadlessRunner run;
    std::vector<std::string> order;
    run.Scenes().CreateScene("S").CreateObject("O").AddComponent<Stepper>().order = &order;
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
    selfId = rt.AddFrameHook(FramePhase::Render, [&] {
        ++self;
        rt.RemoveFrameHook(selfId);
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
    engine::Handle<Quitter> h(q);
    run.GetRuntime().Run();
    EXPECT_FALSE(h) << "the scenes are unloaded when the loop ends";
    EXPECT_EQ(run.GetTime().FrameCount(), 3);
}

}  // namespace
