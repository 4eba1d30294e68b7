// Quick save and quick load by their keys: three slots of their own taken in
// turn, the newest loaded, other saves left alone, a short notice each time.
#include "saves/save_load.h"
#include "saves/screenshot_manager.h"
#include "reader/confirmation.h"
#include "reader/quick_save.h"
#include "support/menu_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::QuickSave;
using Larkspur::State::SaveGameCollection;
using Larkspur::State::SaveGameIndexEntry;
using Larkspur::Utils::SaveLoad;
using Larkspur::Utils::SavingIndicator;

std::vector<std::string> FileNames() {
    std::vector<std::string> names;
    for (const auto& e : SaveLoad::GetSaveGames().saves) names.push_back(e.FileName);
    return names;
}

class QuickSaveTest : public MenuFlow {
protected:
    std::string Notice() {
        auto* indicator = flow.Scenes().FindFirstActive<SavingIndicator>();
        return indicator ? indicator->Notice() : std::string();
    }
    void Tap(engine::Key key) {
        flow.Run().Input().Tap(key);
        flow.Frames(1);
    }
};

TEST_F(QuickSaveTest, F5FillsThreeSlotsInTurnThenTheOldestAndLeavesOtherSavesAlone) {
    StartGame();
    auto own = SaveLoad::Save();
    ASSERT_TRUE(own);
    Tap(engine::Key::F5);
    EXPECT_EQ(Notice(), "Quick saved");
    flow.Seconds(1.5);
    EXPECT_EQ(Notice(), "Quick saved");
    flow.Seconds(1.0);
    EXPECT_EQ(Notice(), "") << "the confirmation stays about two seconds";

    for (int i = 0; i < 3; ++i) {
        Tap(engine::Key::F5);
        flow.Seconds(1.0);  // the screenshot is taken
    }
    // Oldest first: quick-1 went first and was taken again by the fourth.
    EXPECT_THAT(FileNames(), ::testing::ElementsAre(own->FileName, "quick-2.sav", "quick-3.sav", "quick-1.sav"));
    EXPECT_TRUE(SaveLoad::DoesSaveGameExist(*own));
}

TEST_F(QuickSaveTest, F9LoadsTheNewestQuickSaveBackAtItsLine) {
    StartGame();
    Tap(engine::Key::F9);
    EXPECT_THAT(Notice(), ::testing::HasSubstr("no quick save yet"));

    flow.Press();  // "Five more minutes..."
    Tap(engine::Key::F5);
    flow.Seconds(1.0);
    flow.Press();
    flow.Press();
    flow.ClearRecords();
    // Played on since the quick save: F9 asks first, and Stay changes nothing.
    Tap(engine::Key::F9);
    AwaitScreen(Larkspur::Moonhollow::Confirmation::SCENE);
    Press("Prompt/Panel/No");
    flow.Seconds(0.6);
    EXPECT_FALSE(flow.IsLoaded(Larkspur::Moonhollow::Confirmation::SCENE));
    EXPECT_TRUE(flow.Only({"Narrator|", "Player|", "NPC|"}).empty());
    Tap(engine::Key::F9);
    AwaitScreen(Larkspur::Moonhollow::Confirmation::SCENE);
    Press("Prompt/Panel/Yes");
    flow.Settle();
    flow.Seconds(1.0);
    EXPECT_EQ(Notice(), "Quick loaded");
    const auto lines = flow.Only({"Narrator|", "Player|", "NPC|"});
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), ::testing::StartsWith("Player|Pimsy|Five more minutes"));
}

TEST_F(QuickSaveTest, F5OnTheTitleSavesNothing) {
    flow.Boot();
    Tap(engine::Key::F5);
    EXPECT_TRUE(FileNames().empty());
    EXPECT_THAT(Notice(), ::testing::HasSubstr("no game to quick save"));
}

// Back at the title the story of the game left is still loaded, but there is no game to save.
TEST_F(QuickSaveTest, F5OnTheTitleAfterAGameSavesNothing) {
    StartGame();
    flow.Controller().ToTitle();
    flow.Settle();
    ASSERT_EQ(flow.ActiveScene(), "Title");
    Tap(engine::Key::F5);
    flow.Seconds(1.0);
    EXPECT_TRUE(FileNames().empty());
    EXPECT_THAT(Notice(), ::testing::HasSubstr("no game to quick save"));
}

TEST(QuickSaveSlots, NextSlotAndNewestReadTheIndexOrder) {
    auto entry = [](std::string file) { return SaveGameIndexEntry{"Pimsy", "", std::move(file), "Bedroom", "Pimsy"}; };
    SaveGameCollection saves;
    EXPECT_EQ(QuickSave::NextSlot(saves), "quick-1.sav");
    EXPECT_FALSE(QuickSave::Newest(saves));
    saves.Add(entry("quick-2.sav"));
    saves.Add(entry("a.sav"));
    saves.Add(entry("quick-1.sav"));
    EXPECT_EQ(QuickSave::NextSlot(saves), "quick-3.sav");
    saves.Add(entry("quick-3.sav"));
    saves.Add(entry("b.sav"));
    EXPECT_EQ(QuickSave::NextSlot(saves), "quick-2.sav");
    EXPECT_EQ(QuickSave::Newest(saves)->FileName, "quick-3.sav");
}

}  // namespace
}  // namespace moonhollow_test
