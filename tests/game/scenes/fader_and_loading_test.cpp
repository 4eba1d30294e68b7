// The fader, the loading screen and the loading label, on their own objects.
#include "scenes/loading_screen.h"
#include "scenes/loading_text.h"
#include "scenes/scene_config.h"
#include "scenes/scene_fader.h"

#include "engine/headless.h"
#include "events/singleton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moonhollow_test {
namespace {

using Larkspur::LoadingScene::LoadingScreen;
using Larkspur::LoadingScene::LoadingText;
using Larkspur::SceneControl::SceneConfig;
using Larkspur::SceneControl::SceneFader;

class FaderTest : public ::testing::Test {
protected:
    FaderTest() {
        Larkspur::Utils::ResetSingletonsForNewRun();
        auto& scene = run.Scenes().CreateScene("Test");
        run.Scenes().SetActiveScene(scene);
        fader = &scene.CreateObject("Fader").AddComponent<SceneFader>();
    }
    float Alpha() const { return fader->faderGroup()->Alpha; }

    engine::HeadlessRunner run{{.AssetsRoot = MOONHOLLOW_ASSETS_DIR}};
    SceneFader* fader = nullptr;
};

TEST_F(FaderTest, StartsOpaqueAndTheFirstFadeInTakesTheWholeDuration) {
    ASSERT_TRUE(fader->faderGroup());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    auto task = fader->StartTask(fader->FadeIn());
    EXPECT_TRUE(fader->isFading());
    EXPECT_TRUE(fader->faderGroup()->BlocksRaycasts);
    run.AdvanceSeconds(0.5);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(fader->isFading());
    run.AdvanceSeconds(0.55);
    EXPECT_TRUE(task.Done());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(fader->isFading());
    EXPECT_FALSE(fader->faderGroup()->BlocksRaycasts);
}

TEST_F(FaderTest, FadeThatStartsAtItsTargetEndsAtOnce) {
    auto task = fader->StartTask(fader->FadeOut());
    EXPECT_TRUE(task.Done());
    EXPECT_FALSE(fader->isFading());
    EXPECT_FALSE(fader->faderGroup()->BlocksRaycasts);
}

TEST_F(FaderTest, FadeFromHalfwayStillTakesTheWholeDuration) {
    fader->fadeDuration = 2.0f;
    auto first = fader->StartTask(fader->FadeIn());
    run.AdvanceSeconds(1.0);
    first.Stop();
    ASSERT_NEAR(Alpha(), 0.5f, 0.05f);
    auto second = fader->StartTask(fader->FadeOut());
    run.AdvanceSeconds(1.9);
    EXPECT_FALSE(second.Done());
    EXPECT_LT(Alpha(), 1.0f);
    run.AdvanceSeconds(0.2);
    EXPECT_TRUE(second.Done());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST(FaderBeforeCreation, WarnsAndStillFades) {
    engine::HeadlessRunner run{{.AssetsRoot = MOONHOLLOW_ASSETS_DIR}};
    auto& scene = run.Scenes().CreateScene("Test");
    auto& object = scene.CreateObject("Holder");
    object.SetActive(false);  // the creation step runs only once the object is active
    auto& fader = object.AddComponent<SceneFader>();
    auto& runner = scene.CreateObject("Runner").AddComponent<SceneFader>();
    auto task = runner.StartTask(fader.FadeIn());
    EXPECT_TRUE(run.Log().ContainsSubstring(engine::LogLevel::Warning, "creation step"));
    run.AdvanceSeconds(1.1);
    EXPECT_TRUE(task.Done());
    EXPECT_FLOAT_EQ(fader.faderGroup()->Alpha, 0.0f);
}

class LoadingTextTest : public ::testing::Test {
protected:
    LoadingTextTest() {
        auto& scene = run.Scenes().CreateScene("Test");
        label = &scene.CreateObject("Label").AddComponent<LoadingText>();
    }
    engine::HeadlessRunner run{{.AssetsRoot = MOONHOLLOW_ASSETS_DIR}};
    LoadingText* label = nullptr;
};

TEST_F(LoadingTextTest, CyclesThroughThreeDotsEveryPointThreeSeconds) {
    EXPECT_EQ(label->ShownText(), "LOADING");
    label->StartTyping();
    run.AdvanceFrames(1);
    EXPECT_EQ(label->ShownText(), "LOADING.");
    EXPECT_TRUE(label->typing());
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(label->ShownText(), "LOADING..");
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(label->ShownText(), "LOADING...");
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(label->ShownText(), "LOADING") << "after three dots comes the bare word";
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(label->ShownText(), "LOADING.");
}

TEST_F(LoadingTextTest, StartingAgainDoesNotSpeedItUpAndStoppingLeavesTheBareWord) {
    label->Label = "SAVING";
    label->Reset();
    label->StartTyping();
    run.AdvanceFrames(1);
    label->StartTyping();
    run.AdvanceFrames(1);
    label->StartTyping();
    EXPECT_EQ(label->ShownText(), "SAVING.");
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(label->ShownText(), "SAVING..");
    label->StopTyping();
    EXPECT_EQ(label->ShownText(), "SAVING");
    EXPECT_FALSE(label->typing());
    run.AdvanceSeconds(1.0);
    EXPECT_EQ(label->ShownText(), "SAVING") << "no dots after stopping";
}

TEST(LoadingScreenTest, HoldsAFastLoadUntilMoreThanASecondHasPassed) {
    Larkspur::Utils::ResetSingletonsForNewRun();
    engine::HeadlessRunner run{{.AssetsRoot = MOONHOLLOW_ASSETS_DIR}};
    auto& scene = run.Scenes().CreateScene("Test");
    run.Scenes().SetActiveScene(scene);
    auto& overlay = scene.CreateObject("Loading");
    auto& label = overlay.CreateChild("Label").AddComponent<LoadingText>();
    auto& screen = overlay.AddComponent<LoadingScreen>();
    screen.loadingText = &label;
    EXPECT_FALSE(overlay.ActiveSelf()) << "the overlay hides itself when created";
    EXPECT_EQ(LoadingScreen::Instance(), &screen);

    auto load = run.Scenes().LoadAsync("Bedroom");
    screen.Show(load);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_TRUE(screen.isLoading());
    run.AdvanceSeconds(0.2);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(label.ShownText(), "LOADING.") << "the label cycles while the overlay is up";
    run.AdvanceSeconds(0.8);
    EXPECT_FALSE(load.IsDone()) << "one second is not enough: more than one is";
    EXPECT_FALSE(run.Scenes().IsLoaded("Bedroom"));
    ASSERT_TRUE(run.AdvanceUntil([&] { return load.IsDone(); }, 10));
    EXPECT_GT(screen.timeElapsed(), LoadingScreen::MIN_TIME_TO_SHOW);
    run.AdvanceFrames(2);
    EXPECT_FALSE(screen.isLoading());
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_EQ(label.ShownText(), "LOADING");
    EXPECT_TRUE(run.Scenes().IsLoaded("Bedroom"));
}

TEST(SceneConfigTest, ReadsNamesAndKeepsDefaultsForMissingOrBadValues) {
    engine::LogCapture log;
    auto config = SceneConfig::FromJson(nlohmann::json::parse(R"({"titleScreen": "Menu", "quiz": 4,
        "userInterfaceSceneNames": ["_A"]})"));
    EXPECT_EQ(config.titleScreen, "Menu");
    EXPECT_EQ(config.quiz, "_Quiz");
    EXPECT_EQ(config.userInterfaceSceneNames, std::vector<std::string>{"_A"});
    EXPECT_EQ(config.startSceneName, "Start");
    EXPECT_EQ(config.gameOverScreen, "_GameOver");
    EXPECT_EQ(config.levelsPath, "Levels");
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "'quiz'"));

    auto defaults = SceneConfig::FromJson(nlohmann::json::array());
    EXPECT_EQ(defaults.userInterfaceSceneNames, (std::vector<std::string>{"_UserInterface", "_Handbook"}));
    EXPECT_EQ(defaults.notesIndex, "_Notes");
}

TEST(SceneConfigTest, ShippedAssetLoads) {
    engine::LogCapture log;
    engine::Assets assets(MOONHOLLOW_ASSETS_DIR);
    auto config = SceneConfig::Load(assets);
    EXPECT_EQ(config.titleScreen, "Title");
    EXPECT_EQ(config.studentIndex, "_NPCIndex");
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace moonhollow_test
