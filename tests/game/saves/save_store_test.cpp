// The save files and their index on disk, in a temporary data folder: the
// index format, atomic replacement, and what survives bad files and full disks.
#include "engine/log.h"
#include "engine/paths.h"
#include "saves/save_load.h"
#include "saves/save_load_events.h"
#include "saves/save_state.h"

#include "../../support/file_size_limit.h"
#include "../../support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace moonhollow_test {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using Larkspur::Events::SaveLoadEvents;
using Larkspur::State::SaveGameCollection;
using Larkspur::State::SaveGameIndexEntry;
using Larkspur::State::SaveState;
using Larkspur::Utils::SaveLoad;

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, the same as an empty file, so tests that care about the difference check with
// fs::exists.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The stream is a temporary, closed at the end of the statement, so
// the next line already sees the bytes. It creates no folders: the target folder has to exist.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// GoogleTest builds a new fixture for each test, so the folder, the log and the collected notices
// start empty. SaveLoad itself is static and finds its files through the overridden data folder,
// which is why SetUp redirects it before anything is saved.
class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::paths::OverrideDataDirectory(dir.Path());
        SaveLoadEvents::OnNotice.Add(this, 1, [this](const std::string& m) { notices.push_back(m); });
    }
    void TearDown() override {
        // The handler holds this fixture's pointer while the event is static and outlives it.
        // Owner and id must match those given to Add, or a later notice would write into a
        // destroyed vector.
        SaveLoadEvents::OnNotice.Remove(this, 1);
        engine::paths::OverrideDataDirectory(std::nullopt);
    }

    // The fixed date makes the index text predictable; the file name stays random. The tests hand
    // the entry to SaveLoad::Save themselves, and until then the index doesn't list it.
    SaveGameIndexEntry Entry(const std::string& name, const std::string& scene = "Library",
                             const std::string& player = "Pimsy") {
        SaveGameIndexEntry e = store.CreateSave(name);
        e.CreatedOn = "Saturday, 26 December 2026 01:50:07";
        e.SceneName = scene;
        e.Player = player;
        return e;
    }
    // Directory iteration has no defined order, so the names are sorted before comparing. It
    // doesn't descend: a subfolder counts as one name.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> out;
        for (auto& f : fs::directory_iterator(dir.Path())) out.push_back(f.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    TempDir dir;
    engine::LogCapture log;
    SaveState store;
    std::vector<std::string> notices;
};

TEST_F(SaveStoreTest, IndexIsCompactJsonWithTheMembersInOrderAndNoByteOrderMark) {
    auto a = Entry("Zoë", "Library");
    auto b = Entry("Pimsy", "Classroom", "Ozenne");
    ASSERT_TRUE(SaveLoad::Save(a, "{\"state\":1}"));
    ASSERT_TRUE(SaveLoad::Save(b, "{\"state\":2}"));
    // The random file names are spliced in, the rest is literal. The ë is expected as raw UTF-8,
    // not as an escape, and since the text has to start with the brace, a byte order mark would
    // fail the comparison.
    const std::string expected =
        "{\"saves\":[{\"Name\":\"Zoë\",\"CreatedOn\":\"Saturday, 26 December 2026 01:50:07\","
        "\"FileName\":\"" +
        a.FileName +
        "\",\"SceneName\":\"Library\",\"Player\":\"Pimsy\"},"
        "{\"Name\":\"Pimsy\",\"CreatedOn\":\"Saturday, 26 December 2026 01:50:07\","
        "\"FileName\":\"" +
        b.FileName + "\",\"SceneName\":\"Classroom\",\"Player\":\"Ozenne\"}]}";
    EXPECT_EQ(Read(dir / "index.dat"), expected);
    EXPECT_EQ(Read(dir / a.FileName), "{\"state\":1}");
    // Read back as written; the oldest first.
    auto saves = SaveLoad::GetSaveGames().saves;
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0], a);
    EXPECT_EQ(saves[1], b);
    // The save names begin with a hex digit, which sorts before the i of index.dat, so the index
    // comes last; min and max put the two random names in order.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{std::min(a.FileName, b.FileName), std::max(a.FileName, b.FileName),
                                                     "index.dat"}));  // no temporary file left
}

TEST_F(SaveStoreTest, EverySaveGetsItsOwnUuidFileName) {
    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID. regex_match
    // needs the whole name to fit, so nothing may stand before or after it.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.sav");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        auto name = store.CreateSave("Pimsy").FileName;
        EXPECT_TRUE(std::regex_match(name, uuid)) << name;
        seen.insert(name);
    }
    // A set drops repeats, so 200 here means that no two names were the same.
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(SaveStoreTest, CreatedOnFollowsTheDatePatternAndSlotsShowItInCapitals) {
    const char* oldTz = std::getenv("TZ");
    // Copied at once, because setenv may change or free the text that getenv points to. From here
    // on oldTz only tells whether the variable was set.
    std::string saved = oldTz ? oldTz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const std::string text = Larkspur::State::FormatCreatedOn(std::time_t(1798249807));  // 2026-12-26 01:50:07 UTC
    // A variable that was not set is removed again rather than set to an empty string, which is a
    // different state. The tzset after it makes the C library take up the restored zone for later
    // tests.
    oldTz ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
    // The test runs in the C locale, whose names are the English ones.
    EXPECT_EQ(text, "Saturday, 26 December 2026 01:50:07");
    EXPECT_EQ(Larkspur::State::ToUpperLocale(text), "SATURDAY, 26 DECEMBER 2026 01:50:07");
}

TEST_F(SaveStoreTest, ResavingAnEntryMovesItToTheEndAndDuplicatesLoseOnlyTheFirst) {
    auto a = Entry("A"), b = Entry("B");
    ASSERT_TRUE(SaveLoad::Save(a, "{}"));
    ASSERT_TRUE(SaveLoad::Save(b, "{}"));
    // The index goes from [A, B] to [B, A]: the old entry is taken out and the new one appended,
    // so the length stays 2.
    ASSERT_TRUE(SaveLoad::Save(a, "{\"again\":1}"));
    auto saves = SaveLoad::GetSaveGames().saves;
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].FileName, b.FileName);
    EXPECT_EQ(saves[1].FileName, a.FileName);

    // Saving an entry again replaces it, as shown above, so a list with a duplicate has to be
    // built by hand. Both copies keep the same file name, and the changed Name tells which one is
    // left: [A, B, second] becomes [B, second].
    SaveGameCollection twice;
    auto first = a, second = a;
    second.Name = "second";
    twice.Add(first);
    twice.Add(b);
    twice.Add(second);
    twice.RemoveIfFound(a);
    ASSERT_EQ(twice.Length(), 2u);
    EXPECT_EQ(twice.saves[0].FileName, b.FileName);
    EXPECT_EQ(twice.saves[1].Name, "second");
    EXPECT_EQ(twice.CheckIfFound(a.FileName)->Name, "second");
}

TEST_F(SaveStoreTest, DeletingRemovesFileEntryAndScreenshotAndTheLastOneTheIndex) {
    auto a = Entry("A"), b = Entry("B");
    ASSERT_TRUE(SaveLoad::Save(a, "{}"));
    ASSERT_TRUE(SaveLoad::Save(b, "{}"));
    // Write makes no folders, so the one for the picture has to be there first.
    fs::create_directories(dir / "screenshots");
    Write(dir / "screenshots" / ("screen-" + a.FileName + ".jpg"), "picture");

    SaveLoad::Delete(a);
    EXPECT_FALSE(fs::exists(dir / a.FileName));
    EXPECT_FALSE(fs::exists(dir / "screenshots" / ("screen-" + a.FileName + ".jpg")));
    ASSERT_EQ(SaveLoad::GetSaveGames().Length(), 1u);
    // This picture existed, so its deletion gives no warning. That ties the warning checked below
    // to the second save.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    SaveLoad::Delete(b);  // never had a screenshot
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Could not find a save game to delete associated with the saved game at " + b.FileName));
    // A missing picture doesn't stop the deletion, and once the list is empty the index file goes
    // too instead of staying as an empty list.
    EXPECT_FALSE(fs::exists(dir / "index.dat"));
    EXPECT_FALSE(SaveLoad::HasSaves());
    EXPECT_EQ(SaveLoad::GetSaveGames().Length(), 0u);
}

TEST_F(SaveStoreTest, DeletingASaveTheIndexDoesNotListStillRemovesItsFiles) {
    auto kept = Entry("Kept");
    ASSERT_TRUE(SaveLoad::Save(kept, "{}"));
    const std::string stray = "00000000-0000-4000-8000-000000000000.sav";
    Write(dir / stray, "{}");
    // This form takes the path and the bare file name, so it needs no index entry. Not finding one
    // gives a warning, yet the file still goes and the listed save stays.
    SaveLoad::Delete((dir / stray).string(), stray);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find a save named " + stray + " in the index!"));
    EXPECT_FALSE(fs::exists(dir / stray));
    EXPECT_EQ(SaveLoad::GetSaveGames().saves, std::vector<SaveGameIndexEntry>{kept});
}

TEST_F(SaveStoreTest, AnIndexThatIsNotValidIsMovedAsideAndNewSavesStartANewOne) {
    // In order: JSON cut off halfway, valid JSON whose top level is an array, a saves member that
    // is an object instead of an array, and a byte order mark followed by text that isn't JSON.
    for (const std::string bad : {"{\"saves\":[{\"Name\":\"A\"", "[1,2,3]", "{\"saves\":{}}", "\xEF\xBB\xBFgarbage"}) {
        SCOPED_TRACE(bad);
        // Clears away the file set aside in the previous round, so that exactly one name can be
        // expected below.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        Write(dir / "index.dat", bad);
        log.Clear();

        // The first call that reads the index is what moves it aside; even a plain question about
        // saves does so.
        EXPECT_FALSE(SaveLoad::HasSaves());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "moved aside as index.dat.corrupt-"));
        auto names = FileNames();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_THAT(names[0], ::testing::StartsWith("index.dat.corrupt-"));
        EXPECT_EQ(Read(dir / names[0]), bad);  // kept byte for byte

        auto e = Entry("After");
        ASSERT_TRUE(SaveLoad::Save(e, "{}"));
        EXPECT_EQ(SaveLoad::GetSaveGames().saves, std::vector<SaveGameIndexEntry>{e});
        EXPECT_EQ(Read(dir / names[0]), bad);
    }
}

TEST_F(SaveStoreTest, AFullDiskLeavesEverySaveAndTheIndexAsTheyWereAndTellsThePlayerOnce) {
    std::vector<SaveGameIndexEntry> earlier;
    // Twenty entries of about 160 bytes make an index of some 3,200 bytes. Half of that, about
    // 1,600, leaves room for the 12-byte state file but not for an index with one entry more.
    for (int i = 0; i < 20; ++i) {
        earlier.push_back(Entry("Save " + std::to_string(i)));
        ASSERT_TRUE(SaveLoad::Save(earlier.back(), "{\"n\":" + std::to_string(i) + "}"));
    }
    const std::string index = Read(dir / "index.dat");
    const auto files = FileNames();
    // Nothing fits; then the state file fits but the index does not.
    for (rlim_t limit : {rlim_t(0), rlim_t(index.size() / 2)}) {
        SCOPED_TRACE(limit);
        notices.clear();
        log.Clear();
        auto e = Entry("Lost");
        bool saved;
        {
            // The limit lasts as long as this block, so the checks after it run without it; saved
            // is declared outside for that reason.
            FileSizeLimit fullDisk(limit);
            saved = SaveLoad::Save(e, "{\"new\":true}");
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(Read(dir / "index.dat"), index);
        EXPECT_EQ(FileNames(), files);  // no new file, no temporary file
        EXPECT_EQ(Read(dir / earlier[3].FileName), "{\"n\":3}");
    }
    // Deleting on a full disk still works: the index only shrinks.
    {
        // The limit is the size of the index with 20 entries. Rewritten with 19 it is shorter, so
        // it fits.
        FileSizeLimit fullDisk(index.size());
        SaveLoad::Delete(earlier[0]);
    }
    EXPECT_EQ(SaveLoad::GetSaveGames().Length(), 19u);
}

TEST_F(SaveStoreTest, SavesThatCannotBeLoadedSayWhyAndCanStillBeDeleted) {
    struct Case {
        const char* what;
        std::optional<std::string> content;  // none: no file
        std::string player;
        std::string reason;
    };
    // The first three cases have a known player, so the file decides. In the last one the file is
    // readable and the player's name decides.
    const Case cases[] = {
        {"missing", std::nullopt, "Pimsy", "Its file is missing."},
        {"empty", "", "Pimsy", "Its file is empty."},
        {"torn", "{\"flows\":{\"DEFAULT_FLOW\":", "Pimsy", "Its file is damaged."},
        {"no protagonist", "{}", "Osric", "It belongs to no known character (\"Osric\")."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = Entry("X", "Library", c.player);
        // Saved properly first, so that the index lists the entry, and only then is its file
        // spoiled behind the index's back.
        ASSERT_TRUE(SaveLoad::Save(e, "{}"));
        if (c.content)
            Write(dir / e.FileName, *c.content);
        else
            fs::remove(dir / e.FileName);
        notices.clear();

        EXPECT_EQ(SaveLoad::WhyNotLoadable(e), c.reason);
        EXPECT_FALSE(SaveLoad::Load(e));  // refused before anything of the running game is touched
        // Counted over both calls since the clear: asking for the reason and trying to load give
        // one notice together.
        EXPECT_EQ(notices.size(), 1u);

        SaveLoad::Delete(e);
        EXPECT_FALSE(fs::exists(dir / e.FileName));
        EXPECT_EQ(SaveLoad::GetSaveGames().CheckIfFound(e.FileName), nullptr);
    }
    // The log isn't cleared between the cases, so this holds if one or more of them gave the
    // warning.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No saved game to load!"));
}

TEST_F(SaveStoreTest, AnIndexThatCannotBeReadIsNeverReplaced) {
    // A directory under that name exists but can't be read as a file, whatever rights the test
    // runs with. Unlike invalid content, which is moved aside, this makes the save fail, and no
    // state file stays behind.
    fs::create_directory(dir / "index.dat");  // exists, but no file can be read from it
    auto e = Entry("A");
    EXPECT_FALSE(SaveLoad::Save(e, "{}"));
    EXPECT_TRUE(fs::is_directory(dir / "index.dat"));
    EXPECT_FALSE(fs::exists(dir / e.FileName));
    EXPECT_EQ(notices.size(), 1u);
}

}  // namespace
}  // namespace moonhollow_test
