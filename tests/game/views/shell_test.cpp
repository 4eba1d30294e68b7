// The interface shell: the stat notice and the view fades.
#include "views_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "views/ui_shell.h"

namespace moonhollow_test {
namespace {

using Larkspur::Events::UIEvents;
using Larkspur::Moonhollow::SkillUpView;
using Larkspur::Moonhollow::View;

class ShellTest : public ViewsFixture {
protected:
    ShellTest() { LoadInterface(); }
};

TEST_F(ShellTest, TheNoticeShowsTheChangeWithItsSign) {
    auto& text = Get<engine::Text>("Notices/SkillUp");
    const std::vector<std::pair<int, std::string>> cases = {{2, "Charm +2"}, {-1, "Charm -1"}, {0, "Charm +0"}};
    for (const auto& [change, shown] : cases) {
        UIEvents::SkillUp("Charm", change);
        EXPECT_EQ(text.GetText(), shown);
    }
}

TEST_F(ShellTest, TheNoticeFadesOutOverTwoSeconds) {
    auto& group = Get<engine::CanvasGroup>("Notices/SkillUp");
    EXPECT_EQ(group.Alpha, 0.0f);
    UIEvents::SkillUp("Luck", 1);
    EXPECT_EQ(group.Alpha, 1.0f);
    run.AdvanceSeconds(1.0);
    EXPECT_NEAR(group.Alpha, 0.5f, 0.05f);
    run.AdvanceSeconds(1.1);
    EXPECT_EQ(group.Alpha, 0.0f);
}

TEST_F(ShellTest, AFadeLastsHalfASecondAndCallsBackOnce) {
    auto& group = Get<engine::CanvasGroup>("UserInterface/Conversation");
    auto& view = Get<View>("UserInterface/Conversation");
    int calls = 0;
    view.FadeIn([&] { ++calls; });
    EXPECT_LT(group.Alpha, 0.05f) << "an opaque view first drops to nothing (and takes its first step at once)";
    run.AdvanceSeconds(0.25);
    EXPECT_NEAR(group.Alpha, 0.5f, 0.05f);
    EXPECT_TRUE(view.isFading);
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(group.Alpha, 1.0f);
    EXPECT_FALSE(view.isFading);
    run.AdvanceSeconds(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShellTest, HidingTheInterfaceHidesTheConversationAndTheSkipButton) {
    auto& root = Get<engine::CanvasGroup>("UserInterface");
    auto& skip = Get<engine::CanvasGroup>("Sidebar/Skip");
    UIEvents::ShowSkipButton();
    EXPECT_EQ(root.Alpha, 1.0f);
    EXPECT_EQ(skip.Alpha, 1.0f);
    UIEvents::Hide();
    EXPECT_EQ(root.Alpha, 0.0f);
    EXPECT_FALSE(root.BlocksRaycasts);
    EXPECT_EQ(skip.Alpha, 0.0f);
}

}  // namespace
}  // namespace moonhollow_test
