/*
 * Checks the drifting, bobbing and turning scenery by loading a small scene, stepping frames of
 * fixed length and comparing transforms with values worked out by hand. Bobbing and clouds follow
 * the clock, so their results agree at different frame rates, while spin and sway add a turn each
 * frame and go faster when there are more frames. Start has to come before Get and T, because it
 * builds the game and sets the scene they read. Starting again replaces that game, so references
 * into the old one must not be kept.
 */
#include "graphics/ambient_motion.h"

#include "../../support/scene_files.h"
#include "../../support/temp_dir.h"
#include "engine/headless.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "events/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace {

using namespace Larkspur::Moonhollow::Graphics;
using engine::Vec3;
using moonhollow_test::WriteScene;
using moonhollow_test::WriteTemplate;

constexpr float PI = std::numbers::pi_v<float>;

// A headless game at a chosen frame rate with one scene written for the test.
class AmbientMotion : public ::testing::Test {
protected:
    // May be called several times in one test: the Sky file is overwritten and a fresh game loads
    // it, with scene time starting over.
    engine::HeadlessRunner& Start(const std::string& sceneJson, float frameDuration = 1.0f / 60.0f) {
        WriteScene(assets.Path(), "Sky", sceneJson);
        // Assignment alone would build the new runner before destroying the old one, leaving two
        // alive for a moment.
        run.reset();  // one game at a time
        run = std::make_unique<engine::HeadlessRunner>(
            engine::HeadlessOptions{.AssetsRoot = assets.Path(), .FrameDuration = frameDuration});
        scene = &run->Scenes().LoadNow("Sky");
        return *run;
    }
    // Throws instead of returning null, so a mistyped path fails the test with its name in the
    // message. Children are reached with a slash, as in Parent/Lantern.
    engine::GameObject& Get(const std::string& path) {
        auto* o = scene->Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    float T() const { return run->GetTime().TimeSinceSceneLoad(); }

    // Declared before the runner, so the asset folder is removed only after the game using it is
    // gone.
    moonhollow_test::TempDir assets;
    std::unique_ptr<engine::HeadlessRunner> run;
    engine::Scene* scene = nullptr;
};

TEST_F(AmbientMotion, SceneFilesGetTheDefaultsAndMayOverrideThem) {
    Start(R"({"objects": [
        {"name": "Defaults", "components": [{"type": "BobUpAndDown"}, {"type": "Cloud"}, {"type": "CloudSpawner"},
                                            {"type": "Spin"}, {"type": "Sway"}]},
        {"name": "Set", "components": [{"type": "BobUpAndDown", "Range": 1, "Speed": 3},
                                       {"type": "Cloud", "minSpeed": 1, "maxSpeed": 1.5},
                                       {"type": "CloudSpawner", "initDelay": 1, "spawnDelay": 4},
                                       {"type": "Spin", "Speed": -2}, {"type": "Sway", "Range": 0.5, "Speed": 2}]}]})");
    // No frame has run yet, so these are the values as loaded, before a component could change
    // them.
    auto& d = Get("Defaults");
    EXPECT_EQ(d.GetComponent<BobUpAndDown>()->Range, 2.0f);
    EXPECT_EQ(d.GetComponent<BobUpAndDown>()->Speed, 0.25f);
    EXPECT_EQ(d.GetComponent<Cloud>()->minSpeed, 2.0f);
    EXPECT_EQ(d.GetComponent<Cloud>()->maxSpeed, 5.0f);
    EXPECT_EQ(d.GetComponent<CloudSpawner>()->initDelay, 10.0f);
    EXPECT_EQ(d.GetComponent<CloudSpawner>()->spawnDelay, 200.0f);
    EXPECT_EQ(d.GetComponent<Spin>()->Speed, 1.0f);
    EXPECT_EQ(d.GetComponent<Sway>()->Range, 0.01f);
    EXPECT_EQ(d.GetComponent<Sway>()->Speed, 30.0f);

    auto& s = Get("Set");
    EXPECT_EQ(s.GetComponent<BobUpAndDown>()->Speed, 3.0f);
    EXPECT_EQ(s.GetComponent<Cloud>()->maxSpeed, 1.5f);
    EXPECT_EQ(s.GetComponent<CloudSpawner>()->spawnDelay, 4.0f);
    EXPECT_EQ(s.GetComponent<Spin>()->Speed, -2.0f);
    EXPECT_EQ(s.GetComponent<Sway>()->Range, 0.5f);
}

// --- BobUpAndDown ---------------------------------------------------------

TEST_F(AmbientMotion, BobFollowsASineOfSceneTimeAroundItsWorldStart) {
    Start(R"({"objects": [{"name": "Parent", "position": [10, -4],
                           "children": [{"name": "Lantern", "position": [3, 5, 1],
                                         "components": [{"type": "BobUpAndDown", "Range": 2, "Speed": 0.25}]}]}]})");
    auto& lantern = Get("Parent/Lantern");
    // The start position is taken when the component starts, which happens in this first frame.
    run->AdvanceFrames(1);
    // World position: parent (10, -4) plus local (3, 5, 1) gives (13, 1, 1). The swing is measured
    // around this y of 1, not the local 5.
    const Vec3 start{13, 1, 1};
    EXPECT_EQ(lantern.GetComponent<BobUpAndDown>()->startPosition, start);
    // 600 frames at 60 per second are 10 s, which takes the sine to about 2.5 radians. That is
    // past its crest at 1.57, so both the rise and part of the fall are covered.
    for (int i = 0; i < 600; ++i) {
        run->AdvanceFrames(1);
        const Vec3 p = lantern.GetTransform().Position();
        EXPECT_NEAR(p.Y, 1 + 2 * std::sin(T() * 0.25f), 1e-4);
        EXPECT_FLOAT_EQ(p.X, 13);
        EXPECT_FLOAT_EQ(p.Z, 1);
        // An ASSERT stops at the first bad frame; the small margin above the Range of 2 allows for
        // rounding.
        ASSERT_LE(std::abs(p.Y - 1), 2 + 1e-5) << "out of range at frame " << i;
    }
}

TEST_F(AmbientMotion, BobReturnsToItsStartWhenTheSineCrossesZero) {
    // Speed pi: t * Speed is a multiple of pi at every whole second.
    Start(R"({"objects": [{"name": "Lantern", "position": [0, 2],
                           "components": [{"type": "BobUpAndDown", "Range": 3, "Speed": 3.14159265}]}]})",
          0.25f);
    auto& lantern = Get("Lantern");
    run->AdvanceFrames(1);  // starts
    for (int second = 1; second <= 4; ++second) {
        // A second is four frames of 0.25 s. The frame already run above counts towards the first
        // second, so only three more are needed there.
        run->AdvanceFrames(second == 1 ? 3 : 4);
        ASSERT_NEAR(T(), second, 1e-6);
        EXPECT_NEAR(lantern.GetTransform().Position().Y, 2.0f, 1e-5) << "at " << second << " s";
    }
    // At 4.5 s the sine is taken of 4.5 pi, two full turns plus a quarter, which gives 1: the
    // height is 2 + 3 = 5.
    run->AdvanceFrames(2);  // t = 4.5: a crest
    EXPECT_NEAR(lantern.GetTransform().Position().Y, 5.0f, 1e-4);
}

TEST_F(AmbientMotion, BobDoesNotDependOnTheFrameRate) {
    auto heightAfterOneSecond = [this](float dt, int frames) {
        Start(R"({"objects": [{"name": "L", "components": [{"type": "BobUpAndDown", "Range": 1, "Speed": 1}]}]})", dt);
        run->AdvanceFrames(frames);
        return Get("L").GetTransform().Position().Y;
    };
    // Both runs last one second, so both should end near sin(1), about 0.84. The lambda returns a
    // plain number because the next Start destroys the object it came from.
    EXPECT_NEAR(heightAfterOneSecond(1.0f / 30, 30), heightAfterOneSecond(1.0f / 120, 120), 1e-4);
}

// --- Cloud ----------------------------------------------------------------

TEST_F(AmbientMotion, CloudDriftsAtItsSpeedAlongItsOwnXAxisFollowingTheClock) {
    struct Case {
        float dt;
        int frames;
    };
    // Each case covers one second, so Flat should go from x = 5 to 2 and Tilted from y = 0 to -2,
    // whatever the frame length.
    for (Case c : {Case{1.0f / 30, 30}, Case{1.0f / 60, 60}, Case{0.1f, 10}}) {
        Start(
            R"({"objects": [{"name": "Flat", "position": [5, 1], "components": [{"type": "Cloud", "minSpeed": 3, "maxSpeed": 3}]},
                              {"name": "Tilted", "position": [0, 0], "rotation": 90,
                               "components": [{"type": "Cloud", "minSpeed": 2, "maxSpeed": 2}]}]})",
            c.dt);
        run->AdvanceFrames(c.frames);
        // Equal bounds leave the random draw one possible result, which makes the distance
        // predictable.
        EXPECT_EQ(Get("Flat").GetComponent<Cloud>()->Speed, 3.0f);
        // The first frame starts the clouds and moves them too.
        EXPECT_NEAR(Get("Flat").GetTransform().Position().X, 5 - 3 * c.dt * c.frames, 1e-4) << c.dt;
        EXPECT_NEAR(Get("Flat").GetTransform().Position().Y, 1, 1e-6);
        // Its own x axis points up the screen once turned anticlockwise by 90 degrees.
        EXPECT_NEAR(Get("Tilted").GetTransform().Position().X, 0, 1e-4);
        EXPECT_NEAR(Get("Tilted").GetTransform().Position().Y, -2 * c.dt * c.frames, 1e-4);
    }
}

TEST_F(AmbientMotion, CloudSpeedIsDrawnBetweenTheBounds) {
    std::string objects;
    for (int i = 0; i < 40; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) +
                   R"(", "components": [{"type": "Cloud"}]})";
    Start(R"({"objects": [)" + objects + "]}");
    // The generator belongs to the game, so it is seeded after Start, but before the first frame,
    // in which the clouds draw their speeds.
    run->GetRuntime().GetRandom().SetSeed(7);
    run->AdvanceFrames(1);
    std::set<float> speeds;
    for (int i = 0; i < 40; ++i) {
        float speed = Get("C" + std::to_string(i)).GetComponent<Cloud>()->Speed;
        EXPECT_GE(speed, 2.0f);
        EXPECT_LE(speed, 5.0f);
        speeds.insert(speed);
    }
    // Checks that clouds draw their own speeds instead of sharing one. Not all 40 are required to
    // differ.
    EXPECT_GT(speeds.size(), 30u);
}

// Bounds are strict and checked after the frame's move: exactly on the edge stays.
TEST_F(AmbientMotion, CloudIsRemovedOnlyOnceBeyondTheEdge) {
    // 0.5 s frames at 2 units/s: one unit per frame, exact in floating point.
    Start(R"({"objects": [
        {"name": "West", "position": [-19, 0], "components": [{"type": "Cloud", "minSpeed": 2, "maxSpeed": 2}]},
        {"name": "East", "position": [19, 0], "rotation": 180,
         "components": [{"type": "Cloud", "minSpeed": 2, "maxSpeed": 2}]}]})",
          0.5f);
    // Handles are used because both objects are about to be destroyed; they turn false, where a
    // plain reference would dangle.
    engine::Handle<engine::GameObject> west(Get("West")), east(Get("East"));
    run->AdvanceFrames(1);
    ASSERT_TRUE(west);
    ASSERT_TRUE(east);
    // West goes from -19 to -20 and is still there, then moves on to -21 and is removed. East is
    // turned by 180 degrees, so the same motion carries it to the right.
    EXPECT_EQ(west->GetTransform().Position().X, -20.0f);
    EXPECT_NEAR(east->GetTransform().Position().X, 20.0f, 1e-5);
    run->AdvanceFrames(1);
    EXPECT_FALSE(west);
    EXPECT_FALSE(east);
}

// --- CloudSpawner ---------------------------------------------------------

TEST_F(AmbientMotion, SpawnerSendsTheFirstCloudAfterTheInitialDelayThenAtItsInterval) {
    WriteTemplate(assets.Path(), "Puff", R"({"name": "Puff", "position": [1, 2], "rotation": 15, "scale": [2, 3]})");
    Start(R"({"objects": [{"name": "Spawner", "position": [4, 4], "rotation": 30,
                           "components": [{"type": "CloudSpawner", "CloudTemplate": "Puff",
                                           "initDelay": 1, "spawnDelay": 2}]}]})",
          0.1f);
    auto& spawner = Get("Spawner");
    struct Check {
        double at;
        std::size_t clouds;
    };
    // With 0.1 s frames a wait ends on the first frame at or after the given time: 0.95 is checked
    // at about 1.0 and 1.05 at about 1.1. The counts so pin the first cloud to the initial delay
    // of 1 and the next two to steps of 2 s.
    for (Check c : {Check{0.95, 0}, Check{1.05, 1}, Check{2.95, 1}, Check{3.05, 2}, Check{5.05, 3}, Check{6.9, 3}}) {
        run->AdvanceUntil([&] { return run->GetTime().TimeSinceSceneLoad() >= c.at; });
        EXPECT_EQ(spawner.ChildCount(), c.clouds) << "at " << c.at << " s";
    }
    // Child(0) is read next, so a spawner without children has to end the test here.
    ASSERT_GE(spawner.ChildCount(), 1u);
    auto& puff = spawner.Child(0).GetTransform();
    // The cloud keeps the position, rotation and scale of its template as local values, although
    // the spawner itself stands at (4, 4) and is turned by 30.
    EXPECT_EQ(puff.LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(puff.LocalRotation(), 15.0f);
    EXPECT_EQ(puff.LocalScale().X, 2.0f);
    EXPECT_EQ(puff.LocalScale().Y, 3.0f);
}

TEST_F(AmbientMotion, SpawnerUsesItsDefaultDelays) {
    WriteTemplate(assets.Path(), "Puff", R"({"name": "Puff"})");
    Start(R"({"objects": [{"name": "Spawner", "components": [{"type": "CloudSpawner", "CloudTemplate": "Puff"}]}]})",
          0.5f);
    auto& spawner = Get("Spawner");
    // The checks fall at 9.5, 10.5, 209.5 and 210.5 s, half a second to either side of the first
    // cloud at 10 and the second at 10 + 200 = 210.
    run->AdvanceSeconds(9.5);
    EXPECT_EQ(spawner.ChildCount(), 0u);
    run->AdvanceSeconds(1);
    EXPECT_EQ(spawner.ChildCount(), 1u);
    run->AdvanceSeconds(199);
    EXPECT_EQ(spawner.ChildCount(), 1u);
    run->AdvanceSeconds(1);
    EXPECT_EQ(spawner.ChildCount(), 2u);
}

TEST_F(AmbientMotion, SpawnedCloudsDriftAwayAndAreRemoved) {
    WriteTemplate(assets.Path(), "Drifter",
                  R"({"name": "Drifter", "components": [{"type": "Cloud", "minSpeed": 10, "maxSpeed": 10}]})");
    // The template has no position, so the cloud starts at the spawner's x of 15. The long
    // spawnDelay keeps a second cloud from changing the count.
    Start(R"({"objects": [{"name": "Spawner", "position": [15, 0],
                           "components": [{"type": "CloudSpawner", "CloudTemplate": "Drifter",
                                           "initDelay": 0.5, "spawnDelay": 100}]}]})",
          0.1f);
    auto& spawner = Get("Spawner");
    run->AdvanceSeconds(1);
    ASSERT_EQ(spawner.ChildCount(), 1u);
    // The cloud appears after about 0.5 s and needs 3.5 s more, so it is gone by about 4 s, well
    // before this check at 5 s.
    run->AdvanceSeconds(4);  // 35 units to the west edge at 10 units/s
    EXPECT_EQ(spawner.ChildCount(), 0u);
}

// --- Spin and Sway: per-frame turns --------------------------------------

TEST_F(AmbientMotion, SpinTurnsByItsSpeedEveryFrameSoItFollowsTheFrameRate) {
    struct Case {
        float dt;
        int frames;
        float degrees;
    };
    // Each case lasts one second with 2 degrees per frame: 30, 60 and 120 frames give 60, 120 and
    // 240 degrees. With the starting 10 the largest angle is 250, below a full turn.
    for (Case c : {Case{1.0f / 30, 30, 60.0f}, Case{1.0f / 60, 60, 120.0f}, Case{1.0f / 120, 120, 240.0f}}) {
        Start(R"({"objects": [{"name": "Wheel", "rotation": 10, "components": [{"type": "Spin", "Speed": 2}]}]})",
              c.dt);
        run->AdvanceFrames(c.frames);  // one second at each rate
        EXPECT_FLOAT_EQ(Get("Wheel").GetTransform().LocalRotation(), 10 + c.degrees) << c.dt;
    }
}

TEST_F(AmbientMotion, SwayAddsUpASineTurnEachFrame) {
    Start(R"({"objects": [{"name": "Sign", "components": [{"type": "Sway", "Range": 0.5, "Speed": 2}]}]})");
    auto& sign = Get("Sign").GetTransform();
    float expected = 0, low = 0, high = 0;
    for (int i = 0; i < 600; ++i) {
        run->AdvanceFrames(1);
        // Repeats the sum with the scene time as it stands after the frame, the time that frame's
        // turn was based on.
        expected += 0.5f * std::sin(T() * 2);
        ASSERT_NEAR(sign.LocalRotation(), expected, 1e-3) << "frame " << i;
        low = std::min(low, sign.LocalRotation());
        high = std::max(high, sign.LocalRotation());
    }
    // It rocks within a small angle instead of turning round: sum of one half wave.
    const float halfWave = 0.5f * 60 * 2 / 2;  // Range * frames-per-radian * integral of sin over a half period
    // With Range 0.5, 60 frames per second and Speed 2, half a wave adds up to 30 degrees. The
    // second half takes them off again, so the angle moves between about 0 and 30; the slack of
    // 0.5 is the largest turn of a single frame.
    EXPECT_LE(high, halfWave + 0.5f);
    EXPECT_GE(low, -0.5f);
    EXPECT_GT(high, 0.8f * halfWave);
}

TEST_F(AmbientMotion, SwayTurnsFasterAtAHigherFrameRate) {
    auto turnAfter = [this](float dt, int frames) {
        Start(R"({"objects": [{"name": "Sign", "components": [{"type": "Sway"}]}]})", dt);
        run->AdvanceFrames(frames);
        return Get("Sign").GetTransform().LocalRotation();
    };
    // Over the same 0.05 s (sine still rising), twice the frames give about twice the turn.
    const float at60 = turnAfter(1.0f / 60, 3), at120 = turnAfter(1.0f / 120, 6);
    EXPECT_GT(at60, 0.0f);
    // The ratio is not exactly 2. With Range 0.01 and Speed 30 the sine runs up to 1.5 radians;
    // three samples add up to about 2.32 and six to about 4.20, a ratio near 1.81, just inside the
    // tolerance.
    EXPECT_NEAR(at120 / at60, 2.0f, 0.2f);
}

// --- The player's "ReduceMotion" setting ----------------------------------

TEST_F(AmbientMotion, EverythingHoldsStillWhileTheSettingIsOnAndMovesAgainWhenItIsOff) {
    // The setting is written to a temporary folder, which keeps the test away from the preferences
    // of whoever runs it.
    moonhollow_test::TempDir config;
    engine::paths::OverrideConfigDirectory(config.Path());
    // Reopened after the folder has been redirected, so that the store works from the new place
    // before the setting is written.
    engine::PreferenceStore::Reopen();
    engine::PreferenceStore::Current().SetInt(Larkspur::Events::REDUCE_MOTION_PREF, 1);
    WriteTemplate(assets.Path(), "Puff", R"({"name": "Puff"})");
    Start(R"({"objects": [
        {"name": "Lantern", "position": [0, 2], "components": [{"type": "BobUpAndDown", "Range": 1, "Speed": 2}]},
        {"name": "Cloud", "position": [5, 0], "components": [{"type": "Cloud", "minSpeed": 3, "maxSpeed": 3}]},
        {"name": "Wheel", "components": [{"type": "Spin", "Speed": 2}]},
        {"name": "Sign", "components": [{"type": "Sway", "Range": 0.5, "Speed": 2}]},
        {"name": "Sky", "components": [{"type": "CloudSpawner", "CloudTemplate": "Puff",
                                        "initDelay": 0.5, "spawnDelay": 0.5}]}]})",
          0.1f);
    // Long enough for several clouds at a delay of 0.5 s, so an empty spawner below means it was
    // held back and not merely waiting.
    run->AdvanceSeconds(3);
    EXPECT_EQ(Get("Lantern").GetTransform().Position(), (Vec3{0, 2, 0}));
    EXPECT_EQ(Get("Cloud").GetTransform().Position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(Get("Wheel").GetTransform().LocalRotation(), 0.0f);
    EXPECT_EQ(Get("Sign").GetTransform().LocalRotation(), 0.0f);
    EXPECT_EQ(Get("Sky").ChildCount(), 0u);

    // Changed while the game runs: the components must notice it without a reload of the scene.
    engine::PreferenceStore::Current().SetInt(Larkspur::Events::REDUCE_MOTION_PREF, 0);
    run->AdvanceSeconds(1);
    EXPECT_NE(Get("Lantern").GetTransform().Position().Y, 2.0f);
    EXPECT_LT(Get("Cloud").GetTransform().Position().X, 5.0f);
    EXPECT_NE(Get("Wheel").GetTransform().LocalRotation(), 0.0f);
    EXPECT_NE(Get("Sign").GetTransform().LocalRotation(), 0.0f);
    EXPECT_GE(Get("Sky").ChildCount(), 1u);

    run.reset();
    engine::PreferenceStore::Reopen();
    engine::paths::OverrideConfigDirectory(std::nullopt);
}

}  // namespace
