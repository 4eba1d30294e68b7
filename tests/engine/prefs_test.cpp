/*
 * Checks the preference store against real files in a temporary folder: reading and writing
 * values, bad values, corrupt files, failed saves and the process-wide current store. A typical
 * test writes prefs.json by hand or through one store, opens another store on it, and compares the
 * values, the log records and the folder's contents. A single bad value gives the default and
 * stays in the file, while a file that is corrupt as a whole is set aside as a backup. Changes
 * stay pending until a save works, and closing a store saves them too.
 */
#include "engine/prefs.h"

#include "engine/log.h"
#include "engine/paths.h"

#include "../support/file_size_limit.h"
#include "../support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The override goes first, so that the current store opened next uses the usual folder.
        // TearDown runs before the fixture's members are destroyed, so the temporary folder still
        // exists while the old store closes.
        engine::paths::OverrideConfigDirectory(std::nullopt);
        PreferenceStore::Reopen();
    }
    // The stream is a temporary, so the text is flushed and the file closed when the statement
    // ends, before a store opens it. Binary mode keeps the bytes exact for later comparison.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<fs::path> Backups() const {
        std::vector<fs::path> out;
        // rfind from position 0 can match only at the start of the name, so this is a prefix test,
        // and prefs.json itself is not counted.
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        // directory_iterator promises no order, so the names are sorted before they are compared.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Members are built in the order declared: dir needs temp, and file needs dir.
    moonhollow_test::TempDir temp;
    fs::path dir = temp.Path();
    fs::path file = dir / "prefs.json";
};

TEST_F(PrefsTest, MissingFileGivesDefaultsSilently) {
    // Created before the store, so that a message logged while opening is caught too.
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("FontSize", 20), 20);
    EXPECT_FLOAT_EQ(store.GetFloat("TextDelay", 0.3f), 0.3f);
    EXPECT_FALSE(store.HasKey("FontSize"));
    EXPECT_TRUE(log.Records().empty());
    EXPECT_FALSE(fs::exists(file));  // nothing written until something changes
}

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
    {
        PreferenceStore store(file);
        store.SetInt("FontSize", 26);
        store.SetFloat("TextDelay", 0.3f);
        store.SetInt("Width", -1);
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PreferenceStore again(file);
    EXPECT_EQ(again.GetInt("FontSize"), 26);
    // Exact equality: the decimal in the file must read back as the very float that was set.
    EXPECT_EQ(again.GetFloat("TextDelay"), 0.3f);
    EXPECT_EQ(again.GetInt("Width"), -1);
    // Readable by hand: short decimals, integers stay integers.
    auto json = nlohmann::json::parse(Read(file));
    // 0.3f widened to a double would print as 0.30000001192092896, so "0.3" shows that the short
    // form was written.
    EXPECT_EQ(json["TextDelay"].dump(), "0.3");
    EXPECT_EQ(json["FontSize"].dump(), "26");
}

TEST_F(PrefsTest, PendingChangesAreSavedWhenTheStoreCloses) {
    { PreferenceStore(file).SetFloat("Volume", 0.5f); }
    // The first store was a temporary that nobody saved, so its value must have reached the disk
    // by the time it was destroyed.
    EXPECT_EQ(PreferenceStore(file).GetFloat("Volume"), 0.5f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    PreferenceStore store(file);
    store.SetInt("A", 1);
    store.SetInt("B", 2);
    store.DeleteKey("A");
    // Deleting a key that was never set must do no harm.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(store.GetInt("A", 7), 7);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
}

TEST_F(PrefsTest, HandEditedFileWithCommentsLoads) {
    // Standard JSON has no comments, so the parser has to allow them, and without a warning.
    Write("{\n  // larger text for the projector\n  \"FontSize\": 30\n}\n");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("FontSize", 20), 30);
    EXPECT_TRUE(log.Records().empty());
}

struct BadValueCase {
    const char* name;
    const char* stored;
    bool asInt;  // read with GetInt, else GetFloat
};
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture's folder and helpers to a parameter, so that each case gets a fresh store
// file.
class PrefsBadValue : public PrefsTest, public ::testing::WithParamInterface<BadValueCase> {};

// A value of the wrong kind gives the default, warns once, and is left in the
// file for the player to see rather than dropped.
TEST_P(PrefsBadValue, GivesTheDefaultWithOneWarning) {
    const auto& c = GetParam();
    // `stored` is raw JSON, so text brings its own quotes: TextForInt makes {"Key": "big",
    // "Other": 3}.
    Write(std::string("{\"Key\": ") + c.stored + ", \"Other\": 3}");
    LogCapture log;
    PreferenceStore store(file);
    // Asks three times, since the count below allows one warning however often the key is read.
    for (int i = 0; i < 3; ++i) {
        if (c.asInt)
            EXPECT_EQ(store.GetInt("Key", 42), 42);
        else
            EXPECT_EQ(store.GetFloat("Key", 0.75f), 0.75f);
    }
    EXPECT_EQ(store.GetInt("Other"), 3);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Records()[0].message.find("\"Key\""), std::string::npos);
    EXPECT_TRUE(Backups().empty());

    // Changing another key makes the store rewrite the file, which shows that the bad value is
    // carried through a save.
    store.SetInt("Other", 4);
    ASSERT_TRUE(store.Save());
    // Compared as parsed values, so a number such as 1e300 may be spelled differently when written
    // back.
    EXPECT_EQ(nlohmann::json::parse(Read(file))["Key"], nlohmann::json::parse(c.stored));
}

// 5000000000 is beyond a 32-bit int, whose largest value is 2147483647, and 1e300 is beyond a
// float, which ends near 3.4e38. Both are valid JSON but count as bad values, as does 20.5 for an
// int, which is not rounded.
INSTANTIATE_TEST_SUITE_P(
    Stored, PrefsBadValue,
    ::testing::Values(BadValueCase{"TextForInt", "\"big\"", true}, BadValueCase{"BoolForInt", "true", true},
                      BadValueCase{"NullForInt", "null", true}, BadValueCase{"FloatForInt", "20.5", true},
                      BadValueCase{"TooLargeForInt", "5000000000", true},
                      BadValueCase{"TooSmallForInt", "-5000000000", true}, BadValueCase{"ListForInt", "[1]", true},
                      BadValueCase{"TextForFloat", "\"0.3\"", false},
                      BadValueCase{"ObjectForFloat", "{\"a\": 1}", false},
                      BadValueCase{"TooLargeForFloat", "1e300", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Hand-edited values are read as a person means them: a whole number where a float
// is kept ("Volume": 0 is silence), and a value past its bounds brought back inside
// them with one warning.
TEST_F(PrefsTest, WholeNumbersAreFloatsAndRangesAreBroughtInside) {
    Write(R"({"Volume": 0, "MusicVolume": 1, "TextDelay": 1000, "Low": -3})");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetFloat("Volume", 0.75f), 0.0f);
    EXPECT_EQ(store.GetFloat("MusicVolume", 0.75f), 1.0f);
    EXPECT_TRUE(log.Records().empty());
    // Reads twice to show that warnings do not repeat. 1000 becomes 1 and -3 becomes 0; Volume
    // sits on the lower bound, which counts as inside, so two warnings are expected and not three.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(store.GetFloatInRange("TextDelay", 0.3f, 0, 1), 1.0f);
        EXPECT_EQ(store.GetFloatInRange("Low", 0.3f, 0, 1), 0.0f);
        EXPECT_EQ(store.GetFloatInRange("Volume", 0.3f, 0, 1), 0.0f);
    }
    ASSERT_EQ(log.Records().size(), 2u) << "one warning for each value out of range";
    EXPECT_NE(log.Records()[0].message.find("\"TextDelay\" is 1000"), std::string::npos) << log.Records()[0].message;
}

TEST_F(PrefsTest, AFolderInPlaceOfTheFileIsNeitherMovedNorOverwritten) {
    // Puts a folder where the file should be, so a save cannot replace it.
    std::filesystem::create_directories(file);
    // Outlives the store in the block below, so it also hears what is logged as the store closes.
    LogCapture log;
    {
        PreferenceStore store(file);
        store.SetInt("FontSize", 24);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(Backups().empty());
    int errors = 0;
    for (const auto& r : log.Records()) errors += r.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "a failed save is reported once, not again when the store closes";
}

TEST_F(PrefsTest, RewritingABadValueMakesItGoodAgain) {
    Write("{\"FontSize\": \"big\"}");
    PreferenceStore store(file);
    store.SetInt("FontSize", 22);
    EXPECT_EQ(store.GetInt("FontSize", 20), 22);
}

struct CorruptCase {
    const char* name;
    const char* contents;
};
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class PrefsCorrupt : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorrupt, GivesDefaultsWithOneWarningAndKeepsTheFileAside) {
    Write(GetParam().contents);
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("FontSize", 20), 20);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Warning);

    auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Read(backups[0]), GetParam().contents);
    EXPECT_NE(log.Records()[0].message.find(backups[0].filename().string()), std::string::npos);

    // Saving afterwards writes a fresh file and leaves the backup alone.
    store.SetInt("FontSize", 24);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("FontSize"), 24);
    EXPECT_EQ(Read(backups[0]), GetParam().contents);
}

// The first three are not complete JSON. List and Number do parse, but they are not objects with
// keys, so they are treated as corrupt too.
INSTANTIATE_TEST_SUITE_P(Files, PrefsCorrupt,
                         ::testing::Values(CorruptCase{"Truncated", "{\"FontSize\": 2"},
                                           CorruptCase{"Garbage", "\x01\x02 not json"}, CorruptCase{"Empty", ""},
                                           CorruptCase{"List", "[1, 2]"}, CorruptCase{"Number", "42"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, TwoCorruptionsKeepTwoBackups) {
    Write("{oops");
    { PreferenceStore store(file); }
    Write("{oops again");
    { PreferenceStore store(file); }
    // The stores were opened and closed without a read, which is enough to set the file aside. The
    // second backup needs a name of its own, even moments after the first, or it would replace it.
    EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(PrefsTest, SaveLeavesNoTemporaryFileBehind) {
    PreferenceStore store(file);
    store.SetInt("FontSize", 20);
    ASSERT_TRUE(store.Save());
    // Compares the whole folder, so a leftover file under any name would show.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"prefs.json"});
}

// A write that cannot finish leaves the old file whole and keeps the change pending.
TEST_F(PrefsTest, FailedWriteKeepsTheOldFileIntact) {
    {
        PreferenceStore store(file);
        store.SetInt("FontSize", 20);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = Read(file);

    LogCapture log;
    PreferenceStore store(file);
    store.SetInt("FontSize", 30);
    {
        // The limit ends with this block, so the later save can succeed.
        moonhollow_test::FileSizeLimit fullDisk(0);  // no byte of the new file can be written
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Read(file), before);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"prefs.json"});  // no temporary file left behind
    EXPECT_TRUE(store.HasUnsavedChanges());

    // The value is not set again: the same store must still hold the pending 30 after the failed
    // save.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("FontSize"), 30);
}

TEST_F(PrefsTest, CurrentStoreLivesInTheConfigurationFolder) {
    engine::paths::OverrideConfigDirectory(dir / "config");
    // Reopened after the override, because a current store that is already open may belong to
    // another folder.
    PreferenceStore::Reopen();
    auto& store = PreferenceStore::Current();
    EXPECT_EQ(store.File(), dir / "config" / "prefs.json");
    store.SetInt("FontSize", 18);
    PreferenceStore::Reopen();  // saves on the way out
    EXPECT_EQ(PreferenceStore::Current().GetInt("FontSize"), 18);
    EXPECT_TRUE(fs::exists(dir / "config" / "prefs.json"));
}

// The current store writes pending changes when the process exits normally.
TEST_F(PrefsTest, CurrentStoreSavesAtExit) {
    const auto folder = dir / "exit";
    // The block runs in a child process, so its override and store do not touch this one.
    // std::exit runs static destructors and exit handlers, which gives the store its chance to
    // save.
    EXPECT_EXIT(
        {
            engine::paths::OverrideConfigDirectory(folder);
            PreferenceStore::Reopen();
            PreferenceStore::Current().SetInt("FontSize", 28);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Opened by its path, since the override was made in the child and not here.
    EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetInt("FontSize"), 28);
}

}  // namespace
