// story-check follows the game's map rules: what a player could press decides
// what is reachable.
#include "story_check.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace storycheck {
namespace {

// A fixture that can't be opened comes back as an empty string, with no failure here.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(STORY_CHECK_FIXTURES) + "/" + name + ".json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The registry and the clips of the game, and the given map places.
std::vector<std::string> ProblemsWithMaps(const std::string& fixture, const std::string& mapsJson) {
    // The folder goes when this function returns, so the check runs and its problems become
    // strings before that.
    moonhollow_test::TempDir dir;
    const std::filesystem::path real = MOONHOLLOW_ASSETS_DIR;
    std::filesystem::copy_file(real / "_CharacterRegistry.json", dir.Path() / "_CharacterRegistry.json");
    // A link spares copying the clips, and the cleanup removes the link without following it into
    // the game's own audio.
    std::filesystem::create_directory_symlink(real / "audio", dir.Path() / "audio");
    // Empty text means the game's own maps.json, so a test can't hand over an empty file this way.
    if (mapsJson.empty())
        std::filesystem::copy_file(real / "maps.json", dir.Path() / "maps.json");
    else
        std::ofstream(dir.Path() / "maps.json") << mapsJson;
    CheckOutcome outcome = CheckStory(Fixture(fixture), dir.Path().string());
    std::vector<std::string> lines;
    for (const auto& p : outcome.Problems.Problems()) lines.push_back(Report::Format(p));
    return lines;
}

// Matches the whole line. A reworded message would let an EXPECT_FALSE on the old words pass
// unnoticed, so keep these strings in step with Report::Format.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "  " + l + "\n";
    return all;
}

TEST(StoryCheckMaps, ReportsPlacesAndEndingsThePlayerNeverGetsTo) {
    auto problems = ProblemsWithMaps("map_rules", "");
    // These two expected problems also show that the check really ran; the absences below would
    // hold for an empty list too.
    EXPECT_TRUE(Has(problems, "StoreMap: the map never lets a player into this place")) << Joined(problems);
    EXPECT_TRUE(Has(problems, "far_away: the ending \"lost\" is never reached")) << Joined(problems);
    // Offered in the evening, so entered.
    EXPECT_FALSE(Has(problems, "ExerciseRoomMap: the map never lets a player into this place")) << Joined(problems);
    // Never open to this player by the rules: played into, not demanded.
    EXPECT_FALSE(Has(problems, "CourtyardMap: the map never lets a player into this place")) << Joined(problems);
    EXPECT_FALSE(Has(problems, "CourtyardMap: knot never reached")) << Joined(problems);
}

TEST(StoryCheckMaps, ReportsAMapWithNowhereToGo) {
    // Library asks for Afternoon and the way out is never open, so in the evening the Interior map
    // has nothing left to offer.
    const std::string shut = R"({ "maps": [
        { "scene": "Interior", "otherMap": "Exterior",
          "places": [ { "name": "Library", "open": "T == Afternoon" } ],
          "way": { "name": "GoOutside", "open": "never" } },
        { "scene": "Exterior", "otherMap": "Interior", "places": [] } ] })";
    auto problems = ProblemsWithMaps("map_rules", shut);
    // The search accepts the message anywhere in a line, so the passage named in front of it may
    // be another than map_rules.
    EXPECT_TRUE(Has(problems, "map_rules: the Interior map offers no place to go on day 1 in the evening") ||
                std::any_of(problems.begin(), problems.end(),
                            [](const std::string& p) {
                                return p.find("the Interior map offers no place to go on day 1 in the evening") !=
                                       std::string::npos;
                            }))
        << Joined(problems);
}

TEST(StoryCheckMaps, UnreadableMapPlacesAreAProblemOfTheirOwn) {
    // The condition "D >" breaks off with nothing to compare to, so it can't be read as a rule.
    auto problems = ProblemsWithMaps(
        "map_rules", R"({ "maps": [ { "scene": "Interior", "places": [ { "name": "Hall", "open": "D >" } ] } ] })");
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(problems.empty());
    // Only the first problem is looked at, so this one must be reported ahead of the others.
    EXPECT_NE(problems.front().find("the map places cannot be read: Interior, Hall"), std::string::npos)
        << Joined(problems);
}

}  // namespace
}  // namespace storycheck
