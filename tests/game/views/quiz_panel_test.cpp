// The quiz panel fits its answers: whatever the number of answers, the same
// margin of panel below the last one, every answer inside the panel, the panel
// on screen, and the question above the first answer.
#include "events/conversation_events.h"
#include "views/choices.h"

#include "engine/headless.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Larkspur::Events::ConversationEvents;

// Shows quizzes of one to five answers one after another in the same loaded scene and measures the
// laid-out rectangles each time. The margin below the last answer in the first round becomes the
// measure for the later ones, so a panel of fixed height would fail. Y grows downwards, so Y plus
// H is a bottom edge.
TEST(QuizPanel, FitsTheAnswersShownFromOneToFive) {
    engine::HeadlessRunner run({.AssetsRoot = MOONHOLLOW_ASSETS_DIR});
    run.Scenes().LoadNow("_Quiz");
    run.AdvanceFrames(2);
    // A missing object is reported with its path and gives an empty rectangle, so the remaining
    // checks still run instead of crashing on null.
    auto rectOf = [&](const std::string& path) {
        auto* o = run.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
    };
    const float screenHeight = float(run.Display().CurrentResolution().Height);
    // A negative margin means that none has been measured yet; the round with one answer fills it
    // in.
    float marginBelow = -1, heightOfThree = 0, heightOfFive = 0;
    for (int count = 1; count <= 5; ++count) {
        SCOPED_TRACE(testing::Message() << count << " answers");
        std::vector<ink::Choice> answers;
        for (int i = 0; i < count; ++i) answers.push_back({"Answer " + std::to_string(i + 1), i, {}, {}});
        ConversationEvents::ShowQuiz("Which star do sailors steer home by?", answers);
        // Frames for the layout to settle on the new number of answers before anything is
        // measured.
        run.AdvanceFrames(3);
        const auto panel = rectOf("Quiz/Panel");
        EXPECT_GE(panel.Y, 0.0f);
        EXPECT_LE(panel.Y + panel.H, screenHeight);
        const auto question = rectOf("Quiz/Panel/Question");
        const auto first = rectOf("Quiz/Panel/Answers/Answer1");
        EXPECT_LE(question.Y + question.H, first.Y) << "the question runs into the first answer";
        const auto last = rectOf("Quiz/Panel/Answers/Answer" + std::to_string(count));
        EXPECT_GE(last.Y, panel.Y);
        const float below = panel.Y + panel.H - (last.Y + last.H);
        EXPECT_GT(below, 0.0f) << "the last answer hangs out of the panel";
        if (marginBelow < 0) marginBelow = below;
        EXPECT_NEAR(below, marginBelow, 1.0f) << "an empty band under the answers";
        if (count == 3) heightOfThree = panel.H;
        if (count == 5) heightOfFive = panel.H;
    }
    EXPECT_GT(heightOfFive, heightOfThree) << "the panel did not grow with its answers";
}

}  // namespace
