// The shipped stories on the game's own ink runtime: the globals the game
// observes are declared with the types it reads, every map passage exists,
// and random playthroughs reach a named ending without a runtime error.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ink/story.h"

namespace {

// Adding Map to a name gives the path of its passage: Courtyard becomes CourtyardMap. The same
// holds for the outdoor places below.
const char* const INTERIOR_PLACES[] = {"Courtyard", "ExerciseRoom", "TeacherOffice", "Infirmary",   "Kitchen",
                                       "Library",   "RecRoom",      "Store",         "TowerGarden", "WineCellar"};
const char* const EXTERIOR_PLACES[] = {"Workshop",   "PracticeField", "FestivalGrounds",
                                       "HerbGarden", "Overlook",      "Beach"};

std::string ReadStory(const std::string& name) {
    std::ifstream in(std::string(MOONHOLLOW_STORIES_DIR) + "/" + name + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedStory : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        json_ = ReadStory(GetParam());
        // A file that cannot be read gives an empty text, and the fatal assertion here keeps the
        // test body from running.
        ASSERT_FALSE(json_.empty()) << "missing story " << GetParam();
    }
    std::string json_;
};

TEST_P(ShippedStory, DeclaresObservedGlobalsWithTheirTypes) {
    ink::Story story(json_);
    for (const char* name : {"showMap", "showMapConfirmation", "day", "showSpeaker", "JournalOpen", "JournalDetailOpen",
                             "Smarts", "Charm", "Fitness", "Skills", "Luck", "Moxie"}) {
        auto value = story.GetVariable(name);
        ASSERT_TRUE(value.has_value()) << name;
        EXPECT_TRUE(value->IsInt()) << name << " must be an integer";
    }
    for (const char* name :
         {"currentRoom", "time", "BackgroundMusicTrack", "JournalCharacter", "speaker", "speakerMood"}) {
        auto value = story.GetVariable(name);
        ASSERT_TRUE(value.has_value()) << name;
        EXPECT_TRUE(value->IsString()) << name << " must be text";
    }
    // The parameter is both the file name and the value expected in PLAYER.
    EXPECT_EQ(story.GetVariable("PLAYER")->AsString(), GetParam());
    ASSERT_TRUE(story.GetVariable("Acquaintances").has_value());
    EXPECT_TRUE(story.GetVariable("Acquaintances")->IsList());
}

TEST_P(ShippedStory, HasAConfirmationPassageForEveryPlace) {
    ink::Story story(json_);
    std::vector<std::string> paths{"map.exterior"};
    for (const char* place : INTERIOR_PLACES) paths.push_back(std::string(place) + "Map");
    for (const char* place : EXTERIOR_PLACES) paths.push_back(std::string(place) + "Map");
    // One story jumps through all the paths without playing them, so only the presence of content
    // is checked.
    for (const auto& path : paths) {
        EXPECT_NO_THROW(story.ChoosePathString(path)) << path;
        EXPECT_TRUE(story.CanContinue()) << path;
    }
}

// Plays with seeded random choices; at the map it presses any place, as the
// map's confirmation does: flag up, then the place's passage.
std::string PlayToEnd(const std::string& json, uint32_t seed, std::vector<std::string>& errors) {
    ink::Story story(json);
    // The multiplication wraps at 32 bits and the division gives a number from 0 up to but not
    // including 1, so a scaled index stays below the size. Seed 1 first gives 1015568748 /
    // 4294967296, about 0.236; times 16 places that is index 3, Infirmary. The seed is a local
    // copy, so the caller's value does not change.
    auto random = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed / 4294967296.0;
    };
    std::vector<std::string> places;
    for (const char* place : INTERIOR_PLACES) places.emplace_back(place);
    for (const char* place : EXTERIOR_PLACES) places.emplace_back(place);
    for (int step = 0; step < 20000; ++step) {
        // Text goes first, then choices, then the map. When none of them applies the story has
        // ended, and its ending variable is the result.
        if (story.CanContinue()) {
            story.Continue();
        } else if (!story.CurrentChoices().empty()) {
            story.ChooseChoiceIndex(int(random() * story.CurrentChoices().size()));
        } else if (story.GetVariable("showMap")->AsInt() != 0) {
            const auto& place = places[size_t(random() * places.size())];
            story.SetVariable("showMapConfirmation", ink::Value::Int(1));
            story.ChoosePathString(place + "Map");
        } else {
            return story.GetVariable("ending")->AsString();
        }
        // Checked after each step, so the first step with an error stops the play. The empty
        // result then comes with a filled errors list.
        for (const auto& e : story.CurrentErrors()) errors.push_back(e);
        if (!errors.empty()) return "";
    }
    // A story that loops without end gets here; a step is one line, one choice or one map press.
    errors.push_back("no end within 20000 steps");
    return "";
}

TEST_P(ShippedStory, RandomPlaythroughsReachANamedEnding) {
    // Fixed seeds give the same forty playthroughs in each run, and the seed in the message is
    // enough to replay a failing one.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::vector<std::string> errors;
        std::string ending = PlayToEnd(json_, seed, errors);
        EXPECT_TRUE(errors.empty()) << "seed " << seed << ": " << (errors.empty() ? "" : errors.front());
        EXPECT_FALSE(ending.empty()) << "seed " << seed << " ended without naming its ending";
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, ShippedStory, ::testing::Values("Pimsy", "Ozenne"));

}  // namespace
