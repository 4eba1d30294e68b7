// Both stories the game ships keep its contract: the checker finds nothing.
#include "story_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace storycheck {
namespace {

class ShippedStory : public testing::TestWithParam<const char*> {};

TEST_P(ShippedStory, PassesTheStoryCheck) {
    std::filesystem::path assets = MOONHOLLOW_ASSETS_DIR;
    std::ifstream in(assets / "stories" / (std::string(GetParam()) + ".json"), std::ios::binary);
    ASSERT_TRUE(in) << GetParam();
    std::ostringstream text;
    text << in.rdbuf();

    CheckOutcome outcome = CheckStory(text.str(), assets);
    ASSERT_EQ(outcome.Unreadable, "");
    std::string problems;
    for (const auto& p : outcome.Problems.Problems()) problems += "  " + Report::Format(p) + "\n";
    EXPECT_TRUE(outcome.Problems.Empty()) << problems;
    // Unreached knots are only reported when the whole story was played through.
    EXPECT_FALSE(outcome.Explored.HitBound) << outcome.Explored.States << " states";
}

INSTANTIATE_TEST_SUITE_P(Stories, ShippedStory, testing::Values("Pimsy", "Ozenne"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace storycheck
