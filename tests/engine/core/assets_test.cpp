/*
 * Checks how assets are found, parsed, cached and refused, using a small folder written to a
 * temporary directory. Assets are asked for by a path without extension, and the loader tries a
 * list of extensions in order. Failures come back as empty or null results plus a log entry, so
 * the tests check both.
 */
#include "../../support/temp_dir.h"
#include "engine/assets.h"
#include "engine/log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

using engine::LogLevel;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() {
        std::filesystem::create_directories(dir / "Characters" / "Osric");
        // The trailing comment is not valid JSON, so this file loads only if the parser is told to
        // skip comments.
        std::ofstream(dir / "_CharacterRegistry.json") << R"({ "characters": [1, 2] } // comment)";
        // Two files share one stem, so the order of extensions decides which one is found.
        std::ofstream(dir / "Characters/Osric/happy.svg") << "<svg/>";
        std::ofstream(dir / "Characters/Osric/happy.png") << "png";
        std::ofstream(dir / "Broken.json") << "{ nope";
    }
    // The folder must be declared before the assets, which are built from its path.
    moonhollow_test::TempDir dir;
    engine::Assets assets{dir.Path()};
    engine::LogCapture log;
};

TEST_F(AssetsTest, ResolvesTheFirstExtensionThatExists) {
    auto f = assets.Resolve("Characters/Osric/happy");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->filename(), "happy.svg");
    // A list given by the caller replaces the default one, so the svg is passed over.
    EXPECT_EQ(assets.Resolve("Characters/Osric/happy", {".png"})->filename(), "happy.png");
    EXPECT_FALSE(assets.Resolve("Characters/Osric/sad"));
}

TEST_F(AssetsTest, JsonIsParsedWithCommentsAndCached) {
    auto a = assets.LoadJson("_CharacterRegistry");
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)["characters"].size(), 2u);
    EXPECT_EQ(assets.LoadJson("_CharacterRegistry"), a) << "the same cached value";
}

TEST_F(AssetsTest, MissingPathWarnsOnceNamingIt) {
    EXPECT_EQ(assets.LoadBytes("Cards/Back"), nullptr);
    // The second miss returns null again without another warning.
    EXPECT_EQ(assets.LoadBytes("Cards/Back"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Asset not found: 'Cards/Back'"));
}

TEST_F(AssetsTest, MalformedJsonIsAnErrorAndNull) {
    EXPECT_EQ(assets.LoadJson("Broken"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Broken.json"));
}

TEST_F(AssetsTest, PathsCannotLeaveTheAssetsFolder) {
    // The file outside really exists, so a refusal cannot be mistaken for a plain miss.
    std::ofstream(dir.Path().parent_path() / "outside.json") << "{}";
    // Three ways out: climbing at once, an absolute path, and climbing after entering a real
    // folder.
    for (const char* p : {"../outside", "/etc/passwd", "Characters/../../outside"}) {
        EXPECT_FALSE(assets.Resolve(p)) << p;
        EXPECT_EQ(assets.LoadJson(p), nullptr) << p;
    }
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "must stay inside the assets folder"));
    std::filesystem::remove(dir.Path().parent_path() / "outside.json");
}

TEST_F(AssetsTest, CustomKindsShareTheCache) {
    int loads = 0;
    std::function<std::shared_ptr<const int>(const std::filesystem::path&)> load = [&](const std::filesystem::path&) {
        ++loads;
        return std::make_shared<const int>(42);
    };
    auto a = assets.Load<int>("Characters/Osric/happy", {".png"}, load);
    auto b = assets.Load<int>("Characters/Osric/happy", {".png"}, load);
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, 42);
    EXPECT_EQ(a, b);
    // The second Load is answered from the cache and never calls the loader, so both results are
    // one object.
    EXPECT_EQ(loads, 1);
}

}  // namespace
