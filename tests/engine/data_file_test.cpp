// Files from outside the program are read with bounds: regular files only, a size
// cap, JSON nesting capped, each refusal saying what was wrong.
#include "../support/temp_dir.h"
#include "engine/data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

using ::testing::HasSubstr;
namespace data_file = engine::data_file;

TEST(DataFile, ReadsRegularFilesWithinTheCapAndRefusesEverythingElse) {
    moonhollow_test::TempDir dir;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir.Path() / "small.json") << "{\"a\": 1}";
    std::ofstream(dir.Path() / "big.json") << std::string(2000, ' ');
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang here instead of failing.
    ASSERT_EQ(::mkfifo((dir.Path() / "pipe").c_str(), 0600), 0);
    std::string error;
    EXPECT_EQ(data_file::Read(dir.Path() / "small.json", error).value_or(""), "{\"a\": 1}");
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    // The cap passed below is 1000 bytes, which the 2000 blanks exceed. /dev/zero never ends, so
    // it must be refused for its kind.
    for (const Case& c : {Case{dir.Path() / "big.json", "more than the 1000"}, Case{dir.Path(), "is a folder"},
                          Case{dir.Path() / "pipe", "not a regular file"}, Case{"/dev/zero", "not a regular file"},
                          Case{dir.Path() / "missing", "No such file"}}) {
        SCOPED_TRACE(c.file.string());
        // A reason left by the previous case must not satisfy this one.
        error.clear();
        EXPECT_FALSE(data_file::Read(c.file, error, 1000));
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

TEST(DataFile, JsonNestedBeyondTheLimitIsRefusedEitherWay) {
    // For example, nested(2) gives "[[]]".
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(data_file::ParseJson(nested(data_file::MAX_JSON_DEPTH)));
    EXPECT_THROW(data_file::ParseJson(nested(data_file::MAX_JSON_DEPTH + 1)), data_file::TooDeep);
    // Such depth could exhaust the stack of a recursive parser, so the refusal has to come during
    // parsing.
    EXPECT_THROW(data_file::ParseJson(nested(100000)), data_file::TooDeep);
    // This variant does not throw: text that is too deep and text that is malformed both give a
    // discarded value.
    EXPECT_TRUE(data_file::ParseJsonOrDiscard(nested(100000)).is_discarded());
    EXPECT_TRUE(data_file::ParseJsonOrDiscard("{ oops").is_discarded());
    EXPECT_EQ(data_file::ParseJson("{ /* comment */ \"a\": [1, {\"b\": 2}] }")["a"][1]["b"], 2);
}
