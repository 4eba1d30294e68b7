// Auto-saves: at a choice, on the way to the title and when the game closes,
// into three slots taken in turn; a failed write loses no earlier save and
// takes no turn. And closing the window with progress not saved asks first.
#include "../../support/file_size_limit.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "reader/auto_save.h"
#include "reader/confirmation.h"
#include "saves/save_load.h"
#include "saves/save_slots.h"
#include "saves/screenshot_manager.h"
#include "story/text_asset.h"
#include "support/menu_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace moonhollow_test {
namespace {

namespace fs = std::filesystem;
using Larkspur::Moonhollow::AutoSave;
using Larkspur::Moonhollow::Confirmation;
using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::StoryStatus;
using Larkspur::State::AUTO_SLOTS;
using Larkspur::Utils::SaveLoad;
using Larkspur::Utils::SavingIndicator;
using ::testing::ElementsAre;

// Reads the fixture story forward with story events, triggers auto-saves by a choice, the way to
// the title, a direct call or the end of the game, and then checks both the list of saves and the
// raw files in the data folder. File names come back in the order of the saves list, and the tests
// rely on that order: a slot that is written again moves to the end. A save needs progress since
// the last one, so the tests read a line before each save they expect to succeed.
std::vector<std::string> FileNames() {
    std::vector<std::string> names;
    for (const auto& e : SaveLoad::GetSaveGames().saves) names.push_back(e.FileName);
    return names;
}

// Reads raw bytes, so that two versions of a save can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class AutoSaveTest : public MenuFlow {
protected:
    // Needs a scene with an active AutoSave, so call it only once a game has started.
    AutoSave& Saver() { return *flow.Scenes().FindFirstActive<AutoSave>(); }
    std::string Notice() {
        auto* indicator = flow.Scenes().FindFirstActive<SavingIndicator>();
        return indicator ? indicator->Notice() : std::string();
    }
    // Counts what the narrator, the player and other characters have said; choices have other
    // prefixes and do not count.
    std::size_t LinesShown() const { return flow.Only({"Narrator|", "Player|", "NPC|"}).size(); }
    // Plays on (answering quizzes with their first answer) to the next line shown.
    void ReadALine() {
        const std::size_t before = LinesShown();
        // One step may show no new line, for example when it only ends a pause or answers a quiz,
        // so this tries up to ten. The pause is dealt with first, then the quiz, and only then
        // does the story continue.
        for (int i = 0; i < 10 && LinesShown() == before; ++i) {
            if (flow.Driver().paused())
                Larkspur::Events::StoryEvents::UnPause();
            else if (flow.Driver().isQuiz())
                Larkspur::Events::StoryEvents::Choose(0);
            else
                Larkspur::Events::StoryEvents::Continue();
            flow.Settle();
        }
        ASSERT_GT(LinesShown(), before);
    }
    // Plays on until the story shows a choice (a quiz's answers are no choice).
    void PlayToAChoice() {
        for (int i = 0; i < 40 && flow.Only({"Choices|"}).empty(); ++i) {
            if (flow.Driver().paused())
                Larkspur::Events::StoryEvents::UnPause();  // the story opened the journal
            else if (flow.Driver().isQuiz())
                Larkspur::Events::StoryEvents::Choose(0);
            else
                Larkspur::Events::StoryEvents::Continue();
            flow.Settle();
        }
        // The loop also ends after 40 steps without a choice; this check turns that into a
        // failure.
        ASSERT_FALSE(flow.Only({"Choices|"}).empty());
    }
};

TEST_F(AutoSaveTest, AChoiceAndTheWayToTheTitleSaveIntoTheNextSlotWithANotice) {
    StartGame();
    PlayToAChoice();
    flow.Frames(1);
    ASSERT_THAT(FileNames(), ElementsAre("auto-1.sav"));
    EXPECT_EQ(Notice(), "Auto-saved");
    EXPECT_EQ(SaveLoad::GetSaveGames().saves[0].SceneName, "Classroom");
    // The same choice shown again (nothing read since) is not saved twice.
    EXPECT_FALSE(Saver().Save(AutoSave::Moment::Choice));

    // Taking the choice moves the story on, so there is something new to save on the way to the
    // title, and it goes into the second slot.
    flow.Driver().ChooseChoiceIndex(0);
    flow.Settle();
    Larkspur::Events::MenuEvents::ToTitle();
    ASSERT_THAT(FileNames(), ElementsAre("auto-1.sav", "auto-2.sav"));
    // Loading the title's auto-save goes back to where the game was left.
    const auto left = SaveLoad::GetSaveGames().saves[1];
    EXPECT_EQ(left.Player, "Pimsy");
    EXPECT_TRUE(SaveLoad::Load(left));
}

TEST_F(AutoSaveTest, SlotsTakeTurnsAndAFailedWriteKeepsTheOldestAndItsTurn) {
    StartGame();
    auto& saver = Saver();
    std::vector<std::string> contents;
    // Fills all three slots, so the next save has to replace the oldest. Slot numbers start at 1,
    // hence i + 1.
    for (int i = 0; i < 3; ++i) {
        ReadALine();
        ASSERT_TRUE(saver.Save(AutoSave::Moment::Title)) << i;
        contents.push_back(Read(home.Path() / "data" / AUTO_SLOTS.FileName(i + 1)));
    }
    EXPECT_THAT(FileNames(), ElementsAre("auto-1.sav", "auto-2.sav", "auto-3.sav"));
    // Kept to show later that the failed save left the list untouched as well as the file.
    const std::string index = Read(home.Path() / "data" / SaveLoad::INDEX);

    ReadALine();
    {
        // No file may grow beyond 0 bytes while this object lives, so the write fails as on a full
        // disk. The inner block ends the limit before the next save.
        FileSizeLimit fullDisk(0);
        EXPECT_FALSE(saver.Save(AutoSave::Moment::Title));
    }
    EXPECT_EQ(Read(home.Path() / "data" / "auto-1.sav"), contents[0]) << "the oldest save is still whole";
    EXPECT_EQ(Read(home.Path() / "data" / SaveLoad::INDEX), index);

    // No line is read in between: this save succeeds only because the failed one did not mark the
    // progress as saved.
    auto next = saver.Save(AutoSave::Moment::Title);
    ASSERT_TRUE(next) << "the progress is still there to save";
    EXPECT_EQ(next->FileName, "auto-1.sav") << "the failed write took no turn";
    // Slot 1 was written last, so it now stands behind slots 2 and 3.
    EXPECT_THAT(FileNames(), ElementsAre("auto-2.sav", "auto-3.sav", "auto-1.sav"));
    EXPECT_NE(Read(home.Path() / "data" / "auto-1.sav"), contents[0]);
}

TEST_F(AutoSaveTest, ClosingTheWindowAsksWhileProgressIsNotSavedAndQuittingAutoSaves) {
    StartGame();
    // Moves the story on by a step, so there is unsaved progress to ask about.
    flow.Press();
    auto& runtime = flow.Run().GetRuntime();
    flow.Run().Input().Quit();
    flow.Frames(1);
    EXPECT_FALSE(runtime.QuitRequested()) << "asked first";
    AwaitScreen(Confirmation::SCENE);
    Press("Prompt/Panel/No");
    // Gives the prompt time to close after the answer No; the game must then still be running.
    flow.Seconds(0.6);
    EXPECT_FALSE(runtime.QuitRequested());
    EXPECT_FALSE(flow.IsLoaded(Confirmation::SCENE));

    flow.Run().Input().Quit();
    flow.Frames(1);
    AwaitScreen(Confirmation::SCENE);
    Press("Prompt/Panel/Yes");
    EXPECT_TRUE(runtime.QuitRequested());
    runtime.Shutdown();
    // A single file also shows that the first attempt, answered with No, saved nothing.
    ASSERT_THAT(FileNames(), ElementsAre("auto-1.sav")) << "the way out saves";
    EXPECT_EQ(SaveLoad::GetSaveGames().saves[0].SceneName, "Bedroom");
}

TEST_F(AutoSaveTest, NothingToAskRightAfterASave) {
    StartGame();
    flow.Press();
    // An ordinary save counts as well: after it there is no unsaved progress, so the same request
    // to quit goes through within one frame.
    ASSERT_TRUE(SaveLoad::Save());
    auto& runtime = flow.Run().GetRuntime();
    flow.Run().Input().Quit();
    flow.Frames(1);
    EXPECT_TRUE(runtime.QuitRequested()) << "saved: nothing to lose";
}

TEST_F(AutoSaveTest, ASignalToEndIsNeverHeldUp) {
    StartGame();
    flow.Press();
    // With false the request cannot be held back. The progress is unsaved, just as in the test
    // that asks, yet the game agrees to end within one frame.
    flow.Run().Input().Quit(false);
    flow.Frames(1);
    EXPECT_TRUE(flow.Run().GetRuntime().QuitRequested());
}

}  // namespace
}  // namespace moonhollow_test
