// Every control of the shipped menus and interface lights up when the pointer
// is on it or the keys select it. A state tint multiplies the picture, so it
// can only darken it: a lit control swaps in its own lit picture instead, and
// its tints stay at full brightness.
#include "engine/headless.h"
#include "engine/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct SceneCase {
    const char* scene;
    int controls;  // how many there are (of them, how many the keys reach, below)
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene; }

std::string CaseName(const ::testing::TestParamInfo<SceneCase>& info) {
    std::string name = info.param.scene;
    if (name[0] == '_') name.erase(0, 1);
    return name;
}

// The image a control's state acts on: its target graphic, or the one beside it.
engine::Image* TargetImage(engine::Selectable& c) {
    return dynamic_cast<engine::Image*>(c.TargetGraphic ? c.TargetGraphic.Get() : c.GetComponent<engine::Graphic>());
}

void ExpectNotDarker(const engine::Color& tint, const engine::Color& normal, const char* state) {
    EXPECT_GE(tint.R, normal.R) << state << " tint darkens red";
    EXPECT_GE(tint.G, normal.G) << state << " tint darkens green";
    EXPECT_GE(tint.B, normal.B) << state << " tint darkens blue";
}

class SceneControls : public ::testing::TestWithParam<SceneCase> {
protected:
    engine::HeadlessRunner run{{.AssetsRoot = MOONHOLLOW_ASSETS_DIR}};

    // Every control in the scene, active or not (hidden slots light up once shown).
    std::vector<engine::Selectable*> Controls(engine::Scene& scene) {
        std::vector<engine::Selectable*> all;
        scene.ForEachObject([&](engine::GameObject& o) {
            for (auto* s : o.GetComponents<engine::Selectable>()) all.push_back(s);
        });
        return all;
    }

    bool Resolves(const std::string& picture) { return run.GetRuntime().GetAssets().Resolve(picture).has_value(); }
};

using ControlHighlightTest = SceneControls;

TEST_P(ControlHighlightTest, HoveredAndSelectedControlsShowALitPictureAndAreNeverDarker) {
    engine::Scene& scene = run.Scenes().LoadNow(GetParam().scene);
    const auto controls = Controls(scene);
    ASSERT_EQ(int(controls.size()), GetParam().controls);
    for (engine::Selectable* c : controls) {
        SCOPED_TRACE(c->Object().Name());
        ExpectNotDarker(c->HighlightedColor, c->NormalColor, "highlighted");
        ExpectNotDarker(c->SelectedColor, c->NormalColor, "selected");
        EXPECT_FALSE(c->HighlightedSprite.empty()) << "nothing shows that the pointer is on it";
        if (c->Navigation != engine::NavigationMode::None) {
            EXPECT_FALSE(c->SelectedSprite.empty()) << "the keys reach it, but nothing shows that they did";
        }
        for (const std::string* picture : {&c->HighlightedSprite, &c->SelectedSprite, &c->PressedSprite}) {
            if (!picture->empty()) { EXPECT_TRUE(Resolves(*picture)) << *picture << " does not exist"; }
        }
        EXPECT_NE(TargetImage(*c), nullptr) << "no image to light up";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, ControlHighlightTest,
                         ::testing::Values(SceneCase{"Title", 4}, SceneCase{"_ChooseYourCharacter", 3},
                                           SceneCase{"_GameOver", 1}, SceneCase{"_UserInterface", 20},
                                           SceneCase{"_Quiz", 5}, SceneCase{"_Settings", 28},
                                           SceneCase{"_ReadingAids", 6}, SceneCase{"_TitleConfirmation", 2},
                                           SceneCase{"_CharacterSheet", 5}, SceneCase{"_NPCIndex", 11},
                                           SceneCase{"_TeacherIndex", 9}, SceneCase{"_Notes", 5}, SceneCase{"Nessa", 5},
                                           SceneCase{"_Confirm", 2}),
                         CaseName);

// The keys select a control: while selected it shows the lit picture, untinted.
using KeySelectionTest = SceneControls;

TEST_P(KeySelectionTest, SelectingAControlWithTheKeysLightsItsImage) {
    engine::Scene& scene = run.Scenes().LoadNow(GetParam().scene);
    run.AdvanceFrames(1);
    int reached = 0;
    for (engine::Selectable* c : Controls(scene)) {
        if (c->Navigation == engine::NavigationMode::None || !c->Enabled() || !c->Object().ActiveInHierarchy() ||
            !c->IsInteractable())
            continue;
        SCOPED_TRACE(c->Object().Name());
        ++reached;
        c->Select();
        run.AdvanceFrames(1);
        ASSERT_TRUE(c->IsSelected());
        engine::Image* image = TargetImage(*c);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Sprite, c->SelectedSprite);
        ExpectNotDarker(image->TransitionTint, c->NormalColor, "shown");
    }
    EXPECT_EQ(reached, GetParam().controls);
}

INSTANTIATE_TEST_SUITE_P(ShippedMenus, KeySelectionTest,
                         ::testing::Values(SceneCase{"Title", 4}, SceneCase{"_ChooseYourCharacter", 3},
                                           SceneCase{"_GameOver", 1}, SceneCase{"_Settings", 28},
                                           SceneCase{"_ReadingAids", 6}, SceneCase{"_TitleConfirmation", 2},
                                           SceneCase{"_Confirm", 2}),
                         CaseName);

}  // namespace
