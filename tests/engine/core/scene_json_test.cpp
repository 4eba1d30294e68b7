// The scene reader's parse tree holds what the JSON reader every other data file
// goes through would give: the same values and number kinds, members in key order
// with a repeated key's last value, and the same errors, word for word.
#include "../../../engine/src/core/scene_json.h"
#include "engine/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace data_file = engine::data_file;
using engine::detail::ParseSceneJson;
using engine::detail::SceneValue;

// Every key of every object is found where the members list has it, and a key that is not there is not.
void ExpectLookupsAgree(const SceneValue& v) {
    for (auto& m : v.Members()) {
        EXPECT_EQ(v.Find(m.key), &m.value) << m.key;
        ExpectLookupsAgree(m.value);
    }
    if (v.IsObject()) EXPECT_EQ(v.Find("\x01 not a key"), nullptr);
    for (auto& item : v.Items()) ExpectLookupsAgree(item);
}

// Both readers agree on `text`: equal trees (dump() also tells 1 from 1.0 and -1 from 1), or the same error.
void ExpectSameAsDataFile(const std::string& text) {
    std::string expected, got;
    try {
        expected = data_file::ParseJson(text).dump();
    } catch (const data_file::TooDeep& e) {
        expected = std::string("too deep: ") + e.what();
    } catch (const nlohmann::json::exception& e) { expected = std::string("not JSON: ") + e.what(); }
    try {
        auto tree = ParseSceneJson(text);
        got = tree.Root().ToJson().dump();
        ExpectLookupsAgree(tree.Root());
    } catch (const data_file::TooDeep& e) {
        got = std::string("too deep: ") + e.what();
    } catch (const nlohmann::json::exception& e) { got = std::string("not JSON: ") + e.what(); }
    EXPECT_EQ(got, expected);
}

std::string Nested(int depth, const std::string& tail = "") {
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') + tail;
}

TEST(SceneJson, ReadsEveryValueAsTheDataFileReaderDoes) {
    std::string manyKeys = "{";  // more keys than the small-object sort handles, out of order and repeated
    for (int i = 40; i > 0; --i) manyKeys += "\"k" + std::to_string(i % 23) + "\": " + std::to_string(i) + ",";
    manyKeys += "\"last\": null}";
    const std::vector<std::string> texts = {
        R"({ "b": 1, "a": 2, "b": 3 })",
        R"({ "a": [1, 2], "c": { "x": 1 }, "a": { "y": [true, false, null] } })",
        R"([-1, 0, 18446744073709551615, 9223372036854775808, -9223372036854775808, 1.5e3, -0.0, 0.1])",
        R"([ "", "plain", "\u00e9\n\"\\\/\t", "\ud83c\udf19" ])",
        R"({ "a": {}, "b": [], "": "empty key", "B": 0, "a1": 1 })",
        "/* a comment */ { \"a\": 1 } // and one after",
        R"("a bare text")",
        "7",
        manyKeys,
        Nested(data_file::MAX_JSON_DEPTH),
    };
    for (auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        ExpectSameAsDataFile(text);
    }
}

TEST(SceneJson, RefusesBrokenTextWithTheSameErrors) {
    const std::vector<std::string> texts = {
        "",
        R"({ "objects": [ )",
        R"({ "a": })",
        R"({ "a": 1, })",
        R"([1] trailing)",
        R"({ "a": 1E9999999999 })",
        R"({ "a": "unterminated })",
        R"({ "a": "\ud83c" })",
        Nested(data_file::MAX_JSON_DEPTH + 1),
        Nested(data_file::MAX_JSON_DEPTH + 1, " ,"),  // the syntax error is told before the depth
    };
    for (auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_ANY_THROW(ParseSceneJson(text));
        ExpectSameAsDataFile(text);
    }
}

TEST(SceneJson, ReadsEveryShippedSceneAndTemplateAsTheDataFileReaderDoes) {
    const std::filesystem::path source = MOONHOLLOW_SOURCE_DIR;
    int files = 0;
    for (auto& folder : {source / "assets" / "scenes", source / "tools" / "fuzz" / "corpus" / "scene_file"})
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            std::string error;
            auto text = data_file::Read(entry.path(), error);
            ASSERT_TRUE(text) << error;
            ExpectSameAsDataFile(*text);
            ++files;
        }
    EXPECT_GT(files, 50);
}

}  // namespace
