// The reader's log: what it records from a real playthrough of the fixture
// story, and its screen opened and closed by the key, Escape and Back.
#include "engine/ui/graphic.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "reader/history_log.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::HistoryEntry;
using Larkspur::Moonhollow::HistoryLog;
using Larkspur::Moonhollow::StoryStatus;

class HistoryTest : public MenuFlow {
protected:
    HistoryLog& Log() {
        auto* log = HistoryLog::Instance();
        if (!log) throw std::runtime_error("no history log");
        return *log;
    }
    std::string ScreenText() { return Control<engine::Text>("History/Scroll/Viewport/Content").GetText(); }
    // Plays from the first line through the quiz (first answer) into the classroom.
    void PlayIntoClassroom() {
        StartGame();
        for (int i = 0; i < 3; ++i) flow.Press();
        StoryEvents::Choose(0);
        flow.Settle();
        flow.Seconds(1.0);
        flow.Press();  // past "Right!" into the classroom
        flow.Settle();
        flow.Seconds(2.0);
    }
};

TEST_F(HistoryTest, RecordsEveryShownLineWithDisplayNamesAndTheAnswerTaken) {
    PlayIntoClassroom();
    const std::vector<HistoryEntry> expected = {
        {"", "The alarm rings.", false},
        {"Pimsy", "Five more minutes...", false},
        {"Nessa", "Up you get, it's the herb quiz today!", false},
        {"", "Mint.", true},
        {"Nessa", "Right!", false},
        {"Headmaster Osric", "Sit down, please.", false},
    };
    ASSERT_GE(Log().Entries().size(), expected.size());
    // The classroom shows its first line again once it has loaded: kept once.
    EXPECT_EQ(std::vector<HistoryEntry>(Log().Entries().begin(), Log().Entries().begin() + expected.size()), expected);
}

TEST_F(HistoryTest, TheKeyOpensTheLogPausedAndEscapeBackAndTheKeyCloseIt) {
    StartGame();
    flow.Press();
    flow.Release(engine::Key::L);
    AwaitScreen(HistoryLog::SCENE);
    EXPECT_TRUE(StoryStatus::Current().Paused);
    EXPECT_EQ(ScreenText(), "<i>The alarm rings.</i>\n\n<b>Pimsy:</b> Five more minutes...");
    const int continues = flow.StoryContinues();
    flow.Release(engine::Key::Space);
    flow.Frames(5);
    EXPECT_EQ(flow.StoryContinues(), continues) << "the story stays put under the log";

    flow.Release(engine::Key::Escape);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded(HistoryLog::SCENE));
    EXPECT_FALSE(StoryStatus::Current().Paused);

    // Opened again after another line: the log shows it too.
    flow.Press();
    flow.Release(engine::Key::L);
    AwaitScreen(HistoryLog::SCENE);
    EXPECT_EQ(
        ScreenText(),
        "<i>The alarm rings.</i>\n\n<b>Pimsy:</b> Five more minutes...\n\n<b>Nessa:</b> Up you get, it's the herb "
        "quiz today!");
    flow.Release(engine::Key::L);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded(HistoryLog::SCENE));

    Press("Sidebar/History");
    AwaitScreen(HistoryLog::SCENE);
    Press("History/Back");
    EXPECT_FALSE(flow.IsLoaded(HistoryLog::SCENE));
    EXPECT_FALSE(StoryStatus::Current().Paused);
}

TEST_F(HistoryTest, TheKeyDoesNothingOnTheTitle) {
    flow.Boot();
    flow.Release(engine::Key::L);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded(HistoryLog::SCENE));
}

TEST(HistoryFormat, NamesInBoldNarrationInItalicsChoicesMarked) {
    EXPECT_EQ(HistoryLog::Format({}), "");
    EXPECT_EQ(HistoryLog::Format({{"Nessa", "Hi.", false}, {"", "Wind.", false}, {"", "Wave back.", true}}),
              "<b>Nessa:</b> Hi.\n\n<i>Wind.</i>\n\n<color=#ffd27a>> Wave back.</color>");
}

}  // namespace
}  // namespace moonhollow_test
