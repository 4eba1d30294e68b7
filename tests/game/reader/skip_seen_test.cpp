// Skipping only lines read before: the list of read lines (bounded, read back
// as written, a damaged file read as nothing seen), and the Skip button with
// "SkipSeenOnly" set, across two runs of the game in one data folder.
#include "../../support/temp_dir.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/ui/selectable.h"
#include "events/story_events.h"
#include "reader/seen_lines.h"
#include "reader/skip_seen.h"
#include "story/text_asset.h"
#include "support/flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace moonhollow_test {
namespace {

namespace fs = std::filesystem;
using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::SeenLines;
using Larkspur::Moonhollow::SkipSeen;
using ::testing::ElementsAre;
using ::testing::StartsWith;

const std::initializer_list<std::string_view> LINES = {"Narrator|", "Player|", "NPC|"};

TEST(SeenLinesFile, KeepsTheNewestWithinItsBoundAndReadsBackWhatItWrote) {
    TempDir dir;
    SeenLines lines;
    for (std::uint64_t k = 0; k < SeenLines::MAX_LINES + 5; ++k) lines.Add(k);
    EXPECT_EQ(lines.Size(), SeenLines::MAX_LINES);
    EXPECT_FALSE(lines.Contains(4)) << "the oldest are forgotten first";
    EXPECT_TRUE(lines.Contains(5));
    EXPECT_FALSE(lines.Add(5)) << "a line is kept once";

    const fs::path file = dir.Path() / "data" / SeenLines::FILE_NAME;
    std::string error;
    ASSERT_TRUE(lines.Write(file, &error)) << error;
    const auto back = SeenLines::Read(file, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(back.Size(), lines.Size());
    EXPECT_TRUE(back.Contains(SeenLines::MAX_LINES + 4));
    EXPECT_FALSE(back.Contains(4));
    EXPECT_LE(fs::file_size(file), 8 * (SeenLines::MAX_LINES + 2)) << "a small file";

    EXPECT_NE(SeenLines::KeyOf("Pimsy", "Hello."), SeenLines::KeyOf("Ozenne", "Hello."));
    EXPECT_NE(SeenLines::KeyOf("ab", "c"), SeenLines::KeyOf("a", "bc"));
}

TEST(SeenLinesFile, ADamagedFileReadsAsNothingSeenAndSaysWhy) {
    TempDir dir;
    SeenLines some;
    some.Add(1);
    some.Add(2);
    const std::string good = some.Encode();
    std::string flipped = good;
    flipped[10] ^= 0x40;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"another file", "{\"saves\":[]}"},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a byte changed", flipped},
        {"no checksum", good.substr(0, good.size() - 8)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const fs::path file = dir.Path() / SeenLines::FILE_NAME;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        std::string error;
        EXPECT_EQ(SeenLines::Read(file, &error).Size(), 0u);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_EQ(SeenLines::Read(dir.Path() / "none", &error).Size(), 0u);
    EXPECT_TRUE(error.empty()) << "no file yet is no error";
    fs::create_directories(dir.Path() / "folder");
    EXPECT_EQ(SeenLines::Read(dir.Path() / "folder", &error).Size(), 0u);
    EXPECT_THAT(error, ::testing::HasSubstr("folder"));
}

class SkipSeenTest : public ::testing::Test {
protected:
    SkipSeenTest() {
        engine::paths::OverrideConfigDirectory(home.Path() / "config");
        engine::paths::OverrideDataDirectory(home.Path() / "data");
        engine::PreferenceStore::Reopen();
    }
    ~SkipSeenTest() override {
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
        engine::paths::OverrideDataDirectory(std::nullopt);
    }
    // A new run of the game, at Pimsy's first line of the fixture story.
    std::unique_ptr<Flow> Run() {
        auto flow = std::make_unique<Flow>();
        flow->Boot();
        flow->Script().pimsyScript = Larkspur::Moonhollow::TextAsset::FromText(FixtureStory("pimsy"));
        flow->Script().ozenneScript = Larkspur::Moonhollow::TextAsset::FromText(FixtureStory("ozenne"));
        flow->Driver().LoadStory(Larkspur::Moonhollow::Data::Protagonist::Pimsy);
        flow->Driver().BeginOrRestart();
        flow->Settle();
        flow->Seconds(Game::FIRST_LINE_DELAY + 0.5);
        return flow;
    }
    void PressSkip(Flow& flow) {
        flow.Run().Find("Sidebar/Skip")->GetComponent<engine::Button>()->Press();
        flow.Frames(1);
    }
    SkipSeen& Skipper(Flow& flow) { return *flow.Scenes().FindFirstActive<SkipSeen>(); }

    TempDir home;
};

TEST_F(SkipSeenTest, ASecondRunSkipsTheLinesReadInTheFirstAndStopsAtTheFirstNewOne) {
    {
        auto first = Run();
        first->Press();  // "Five more minutes..." read; the game then closes
        ASSERT_THAT(first->Only(LINES).back(), StartsWith("Player|Pimsy|Five more minutes"));
    }
    ASSERT_TRUE(fs::exists(home.Path() / "data" / SeenLines::FILE_NAME));

    auto second = Run();
    engine::PreferenceStore::Current().SetInt(StoryEvents::SKIP_SEEN_ONLY_PREF, 1);
    second->ClearRecords();
    PressSkip(*second);
    second->Seconds(1.0);
    EXPECT_FALSE(Skipper(*second).IsOn());
    // Past the line on screen and the read one, then it stops at the line never read.
    EXPECT_THAT(second->Only(LINES),
                ElementsAre(StartsWith("Player|Pimsy|Five more minutes"), StartsWith("NPC|Up you get")));
    second->Seconds(3.0);
    EXPECT_EQ(second->Only(LINES).size(), 2u) << "the new line waits for the player";

    // The setting off: Skip is the skip to the next choice, as it always was.
    engine::PreferenceStore::Current().SetInt(StoryEvents::SKIP_SEEN_ONLY_PREF, 0);
    second->ClearRecords();
    PressSkip(*second);
    second->Settle();
    EXPECT_THAT(second->Only({"Quiz|"}), ElementsAre(StartsWith("Quiz|Which herb cures a cough?")));
}

TEST_F(SkipSeenTest, LinesSkippedOverAreNotCountedAsReadAndAnyKeyStopsTheSkip) {
    auto flow = Run();
    flow->Driver().SkipToNextChoice();  // flashes past the lines up to the quiz
    flow->Settle();
    EXPECT_EQ(Skipper(*flow).Lines().Size(), 1u) << "only the first line was read";

    // A new game in the same run, after reading its first three lines.
    flow->Driver().BeginOrRestart();
    flow->Settle();
    flow->Seconds(Game::FIRST_LINE_DELAY + 0.5);
    flow->Press();
    flow->Press();
    flow->Driver().BeginOrRestart();
    flow->Settle();
    flow->Seconds(Game::FIRST_LINE_DELAY + 0.5);
    engine::PreferenceStore::Current().SetInt(StoryEvents::SKIP_SEEN_ONLY_PREF, 1);
    flow->ClearRecords();
    PressSkip(*flow);
    EXPECT_TRUE(Skipper(*flow).IsOn());
    flow->Run().Input().Tap(engine::Key::LeftShift);
    flow->Seconds(1.0);
    EXPECT_FALSE(Skipper(*flow).IsOn());
    EXPECT_THAT(flow->Only(LINES), ElementsAre(StartsWith("Player|Pimsy|Five more minutes")))
        << "the key stopped it before the next read line";
}

TEST_F(SkipSeenTest, ADamagedListIsReportedAndTheGameGoesOnWithNothingRead) {
    fs::create_directories(home.Path() / "data");
    std::ofstream(home.Path() / "data" / SeenLines::FILE_NAME, std::ios::binary) << "MHSEEN1\ngarbage!";
    {
        auto first = Run();
        EXPECT_TRUE(first->Log().ContainsSubstring(engine::LogLevel::Error, "can't be used"));
        engine::PreferenceStore::Current().SetInt(StoryEvents::SKIP_SEEN_ONLY_PREF, 1);
        first->ClearRecords();
        PressSkip(*first);
        first->Seconds(1.0);
        EXPECT_EQ(first->Only(LINES).size(), 1u) << "one step past the line on screen, then a line never read";
    }
    std::string error;
    EXPECT_EQ(SeenLines::Read(home.Path() / "data" / SeenLines::FILE_NAME, &error).Size(), 2u);
    EXPECT_TRUE(error.empty()) << "written afresh: " << error;
}

}  // namespace
}  // namespace moonhollow_test
