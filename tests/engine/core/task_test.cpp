/*
 * Runs coroutine tasks and scheduled calls of a component on a headless runner, where each test
 * advances the frames by hand, and checks in which frame a step happens. Worker's tasks append
 * "step@frame" to Seen, so one list shows both order and timing. A task runs inside StartTask up
 * to its first wait; later frames resume it until it returns, throws, is stopped or loses its
 * owner. Scheduled calls report through captured locals instead. The expected numbers rest on
 * frames of 1/60 s and a frame count of 0 before the first advance.
 */
#include "engine/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using engine::HeadlessRunner;
using engine::LogLevel;
using engine::Task;
using engine::TaskHandle;
using ::testing::ElementsAre;

namespace {

// A component whose tasks write what they reach, with the frame it happened in.
class Worker : public engine::Component {
public:
    std::vector<std::string> Seen;

    void Mark(const std::string& what) { Seen.push_back(what + "@" + std::to_string(GetTime().FrameCount())); }

    Task WaitSeconds(double s) {
        Mark("begin");
        co_await engine::WaitSeconds(s);
        Mark("end");
    }
    Task Frames() {
        Mark("a");
        // Started in frame 0, the task resumes here in frame 1, and the wait of two frames below
        // then ends in frame 3.
        co_await engine::NextFrame();
        Mark("b");
        co_await engine::WaitFrames(2);
        Mark("c");
    }
    Task Inner() {
        Mark("inner");
        // The co_return makes this a coroutine although it has nothing to wait for, so awaiting it
        // finishes without a frame passing.
        co_return;
    }
    Task Outer() {
        co_await Inner();  // same frame
        Mark("after inner");
        // The exception from Failing comes out of this co_await. Nothing here catches it, so it
        // ends Outer and goes to the log.
        co_await Failing();
    }
    Task Failing() {
        co_await engine::NextFrame();
        throw std::runtime_error("task broke");
    }
    // The exception crosses the co_await as it would cross a plain call, so an ordinary catch
    // handles it and no error is logged.
    Task Catching() {
        try {
            co_await Failing();
        } catch (const std::exception& e) { Mark(std::string("caught ") + e.what()); }
    }
    // Has no end of its own: it runs until it is stopped or its component or object ends it.
    Task Forever() {
        for (;;) {
            Mark("tick");
            co_await engine::NextFrame();
        }
    }
    // Awaits the handle of a task that was started separately, while Outer awaits a Task directly.
    // The wait also ends when the other task is stopped.
    Task WaitFor(TaskHandle other) {
        co_await other;
        Mark("other done");
    }
    // The flag is read through the pointer at each check, so it must outlive the wait.
    Task Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        Mark("flag");
    }
    // Taking the name by value stores it in the coroutine frame; a reference parameter could
    // dangle once the task is suspended.
    Task Load(std::string name) {
        auto op = GetRuntime().Scenes().LoadAsync(name);
        co_await op;
        Mark(op.Failed() ? "load failed" : "loaded");
    }
};

class Tasks : public ::testing::Test {
protected:
    // Members are initialized in the order of declaration, and each one below needs the one before
    // it, so run must stay first.
    HeadlessRunner run;
    engine::Scene& scene = run.Scenes().CreateScene("T");
    engine::GameObject& object = scene.CreateObject("W");
    Worker& w = object.AddComponent<Worker>();
};

TEST_F(Tasks, StartRunsAtOnceUpToTheFirstWait) {
    w.StartTask(w.Frames());
    EXPECT_THAT(w.Seen, ElementsAre("a@0"));
    run.AdvanceFrames(3);
    EXPECT_THAT(w.Seen, ElementsAre("a@0", "b@1", "c@3"));
}

struct SecondsCase {
    double seconds;
    int framesBefore;  // frames after which it must not be done yet
};

class TaskSeconds : public Tasks, public ::testing::WithParamInterface<SecondsCase> {};

// Checks both sides of the limit. For 0.4 s, 0.4 * 60 = 24 frames: after 23 the task must still be
// waiting, and one more must end it.
TEST_P(TaskSeconds, WaitEndsInTheFirstFrameThatReachesTheTime) {
    auto [seconds, framesBefore] = GetParam();
    auto h = w.StartTask(w.WaitSeconds(seconds));
    run.AdvanceFrames(framesBefore);
    EXPECT_FALSE(h.Done());
    run.AdvanceFrames(1);
    EXPECT_TRUE(h.Done());
}

INSTANTIATE_TEST_SUITE_P(Waits, TaskSeconds,
                         ::testing::Values(SecondsCase{0.4, 23},  // 24 frames of 1/60 s
                                           SecondsCase{1.0, 59},
                                           SecondsCase{0.01, 0},   // shorter than a frame: next frame
                                           SecondsCase{0.0, 0}));  // zero still waits a frame

TEST_F(Tasks, AdvanceSecondsMeetsTheWait) {
    auto h = w.StartTask(w.WaitSeconds(0.4));
    run.AdvanceSeconds(0.4);
    EXPECT_TRUE(h.Done());
}

TEST_F(Tasks, InnerTaskRunsInlineAndItsErrorReachesTheOuterTask) {
    auto h = w.StartTask(w.Outer());
    EXPECT_THAT(w.Seen, ElementsAre("inner@0", "after inner@0"));
    run.AdvanceFrames(2);
    EXPECT_TRUE(h.Done());
    // The log line names the component type and the object and ends with the exception's what()
    // text.
    EXPECT_TRUE(run.Log().Contains(LogLevel::Error, "A task on " + w.TypeName() + " of 'W' failed: task broke"));
}

TEST_F(Tasks, InnerErrorCanBeCaught) {
    w.StartTask(w.Catching());
    run.AdvanceFrames(1);
    EXPECT_THAT(w.Seen, ElementsAre("caught task broke@1"));
    EXPECT_EQ(run.Log().Count(LogLevel::Error), 0);
}

TEST_F(Tasks, FailedTaskDoesNotStopOthers) {
    w.StartTask(w.Failing());
    w.StartTask(w.Forever());
    run.AdvanceFrames(3);
    // Failing throws in frame 1, so a tick in frame 3 shows that Forever was still resumed
    // afterwards.
    EXPECT_EQ(std::count(w.Seen.begin(), w.Seen.end(), "tick@3"), 1);
    EXPECT_EQ(run.Log().Count(LogLevel::Error), 1);
}

TEST_F(Tasks, StopEndsOneTaskAndStopAllEndsEvery) {
    auto a = w.StartTask(w.Forever());
    auto b = w.StartTask(w.Forever());
    a.Stop();
    EXPECT_TRUE(a.Done());
    EXPECT_FALSE(b.Done());
    w.StopAllTasks();
    EXPECT_TRUE(b.Done());
    // Drops the ticks made at the start, so whatever appears from here on would come from a task
    // that outlived its stop.
    w.Seen.clear();
    run.AdvanceFrames(2);
    EXPECT_TRUE(w.Seen.empty());
}

TEST_F(Tasks, TasksEndWithTheirComponent) {
    auto h = w.StartTask(w.Forever());
    object.Destroy();
    run.AdvanceFrames(1);
    // The handle outlives the component and its task, and must still answer.
    EXPECT_TRUE(h.Done());
}

TEST_F(Tasks, DeactivatingTheObjectEndsTasksButDisablingTheComponentDoesNot) {
    auto kept = w.StartTask(w.Forever());
    w.SetEnabled(false);
    run.AdvanceFrames(1);
    EXPECT_FALSE(kept.Done());
    // Unlike disabling, this ends the task at once, with no frame in between.
    object.SetActive(false);
    EXPECT_TRUE(kept.Done());
}

TEST_F(Tasks, StartingOnAnInactiveObjectIsRefused) {
    object.SetActive(false);
    auto h = w.StartTask(w.Forever());
    // A refused start gives a handle that tests false but counts as done, so code polling Done()
    // does not wait forever.
    EXPECT_FALSE(h);
    EXPECT_TRUE(h.Done());
    EXPECT_TRUE(run.Log().ContainsSubstring(LogLevel::Warning, "Cannot start a task"));
}

TEST_F(Tasks, AwaitingAnotherTaskContinuesInTheFrameItEnds) {
    auto first = w.StartTask(w.WaitSeconds(0.05));  // 3 frames
    w.StartTask(w.WaitFor(first));
    run.AdvanceFrames(3);
    EXPECT_THAT(w.Seen, ElementsAre("begin@0", "end@3", "other done@3"));
}

TEST_F(Tasks, AwaitingAStoppedTaskContinues) {
    auto first = w.StartTask(w.Forever());
    auto waiter = w.StartTask(w.WaitFor(first));
    first.Stop();
    // The waiter is given one frame to notice the stop.
    run.AdvanceFrames(1);
    EXPECT_TRUE(waiter.Done());
}

TEST_F(Tasks, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    auto h = w.StartTask(w.Until(&flag));
    run.AdvanceFrames(2);
    EXPECT_FALSE(h.Done());
    // Set after frame 2, so the check in frame 3 is the first to see it.
    flag = true;
    run.AdvanceFrames(1);
    EXPECT_THAT(w.Seen, ElementsAre("flag@3"));
}

TEST_F(Tasks, SceneLoadOfUnknownNameEndsTheWaitAtOnce) {
    // The failure is already known when the task awaits the operation, so it goes on inside
    // StartTask, in frame 0.
    w.StartTask(w.Load("Nowhere"));
    EXPECT_THAT(w.Seen, ElementsAre("load failed@0"));
    EXPECT_TRUE(run.Log().Contains(LogLevel::Error, "Scene 'Nowhere' cannot be loaded: it is not in the build."));
}

// ---- scheduled calls -----------------------------------------------------------

TEST_F(Tasks, RepeatingCallHasFirstDelayThenInterval) {
    std::vector<std::int64_t> frames;
    w.ScheduleRepeating([&] { frames.push_back(run.GetTime().FrameCount()); }, 0.1f, 0.05f);
    // 0.25 s is 15 frames, so the call due in frame 15 is the last one to fit.
    run.AdvanceSeconds(0.25);
    // 0.1 s is frame 6, then every 3 frames.
    EXPECT_THAT(frames, ElementsAre(6, 9, 12, 15));
}

TEST_F(Tasks, CancellingAllStopsEveryCallOnThatComponent) {
    int a = 0, b = 0;
    // With a first delay of 0 the call comes in the next frame, so one advance brings both
    // counters to 1.
    w.ScheduleRepeating([&] { ++a; }, 0, 0.1f);
    w.ScheduleRepeating([&] { ++b; }, 0, 0.1f);
    run.AdvanceFrames(1);
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(w.HasScheduled());
    w.CancelAllScheduled();
    EXPECT_FALSE(w.HasScheduled());
    // A second would hold about ten more calls at this interval if one were still scheduled.
    run.AdvanceSeconds(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(Tasks, OnceRunsOnceAndCallsEndWithTheComponent) {
    int once = 0, repeat = 0;
    w.ScheduleOnce([&] { ++once; }, 0.05f);
    w.ScheduleRepeating([&] { ++repeat; }, 0, 1.0f / 60);
    run.AdvanceSeconds(0.5);
    EXPECT_EQ(once, 1);
    int before = repeat;
    w.Destroy();
    run.AdvanceFrames(3);
    EXPECT_EQ(repeat, before + 1) << "the frame of the destroy request still runs";
}

TEST_F(Tasks, ScheduledCallErrorIsLoggedAndRepeats) {
    int calls = 0;
    w.ScheduleRepeating(
        [&] {
            // Counted before the throw, so failed calls are included: three frames give three
            // calls and three logged errors.
            ++calls;
            throw std::runtime_error("tick broke");
        },
        0, 1.0f / 60);
    run.AdvanceFrames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(run.Log().Count(LogLevel::Error), 3);
}

}  // namespace
