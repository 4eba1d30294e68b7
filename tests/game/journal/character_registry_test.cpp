/*
 * Checks how characters are read from a JSON asset, looked up by charName and sorted into
 * classmates and teachers, and how reputations turn into mood words and a respect score. The two
 * rules are tested on plain numbers first. CharacterRegistryTest then writes its own asset into a
 * temporary folder and starts a headless engine over it, with no story loaded. CastTest boots the
 * game with a fixture story, whose state supplies the met flags and reputations. The registry is
 * reached through static calls, so its answers depend on the run that is alive at the time.
 */
#include "journal/character.h"

#include "../../support/scene_files.h"
#include "../../support/temp_dir.h"
#include "../support/flow.h"
#include "engine/headless.h"
#include "story/game.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::LogLevel;
using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::Data::Character;
using Larkspur::Moonhollow::Data::CharacterRegistry;
using Larkspur::Moonhollow::Data::Respect;

// Keeps order and duplicates, so comparing the result checks the sequence as well as the
// membership.
std::vector<std::string> Names(const std::vector<Character>& characters) {
    std::vector<std::string> out;
    for (const auto& c : characters) out.push_back(c.charName);
    return out;
}

// --- the rules -----------------------------------------------------------------

TEST(ReputationModifier, FollowsTheThresholds) {
    // The pairs sit on both sides of each boundary: -1 and 0 part angry from neutral, 49 and 50
    // part neutral from happy.
    const std::pair<int, const char*> cases[] = {{-100, "angry"}, {-1, "angry"}, {0, "neutral"},
                                                 {49, "neutral"}, {50, "happy"}, {1000, "happy"}};
    for (auto [reputation, word] : cases) EXPECT_EQ(Character::ReputationModifier(reputation), word) << reputation;
}

TEST(Respect, IsTheMeanOfTheBestThreeRoundedDown) {
    // The best three are picked by value, not position. With fewer than three the sum is divided
    // by how many there are, and an empty list gives 0 instead of a division by zero. The case {3,
    // -4} matters because plain integer division would turn -1 / 2 into 0, not -1.
    const std::pair<std::vector<int>, int> cases[] = {
        {{30, 20, 10, 90}, 46},  // (90 + 30 + 20) / 3
        {{10, 5, 0}, 5},
        {{3, -4}, -1},  // -0.5 rounds towards minus infinity
        {{-5}, -5},
        {{}, 0},
        {{1, 1, 2}, 1},        // 4 / 3
        {{-1, -1, -2, 5}, 1},  // 5, -1, -1
    };
    for (const auto& [reputations, respect] : cases)
        EXPECT_EQ(Respect(reputations), respect) << ::testing::PrintToString(reputations);
}

// --- the registry asset ----------------------------------------------------------

class CharacterRegistryTest : public ::testing::Test {
protected:
    void Start(const std::string& registry) {
        // The old run must end before the asset changes and before its successor exists; assigning
        // over it would build the new runner while the old one was still alive.
        run.reset();
        // An empty string writes nothing and leaves the folder as it is, so it stands for a
        // missing asset only when no earlier call in the same test wrote one.
        if (!registry.empty()) moonhollow_test::WriteAsset(temp / "assets", "_CharacterRegistry.json", registry);
        run = std::make_unique<engine::HeadlessRunner>(engine::HeadlessOptions{.AssetsRoot = temp / "assets"});
    }

    // Declared before run so that it is destroyed after it: the folder outlives the engine that
    // reads from it.
    moonhollow_test::TempDir temp;
    std::unique_ptr<engine::HeadlessRunner> run;
};

TEST_F(CharacterRegistryTest, KeepsTheAssetsOrderAndFillsMissingFieldsWithDefaults) {
    Start(R"({ "characters": [
        { "displayName": "Professor Vells", "charName": "Vells", "isTeacher": true },
        { "displayName": "Lumo", "charName": "Lumo", "isLove": true },
        { } ] })");
    const auto& all = CharacterRegistry::GetCharacters();
    ASSERT_EQ(all.size(), 3u);
    // The empty record is kept, not skipped, and takes the charName "Default".
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Vells", "Lumo", "Default"}));
    EXPECT_TRUE(all[0].isTeacher);
    EXPECT_FALSE(all[0].isLove);
    EXPECT_TRUE(all[1].isLove);
    EXPECT_EQ(all[2].displayName, "Default Character");
}

TEST_F(CharacterRegistryTest, LookupIsExactAndTheEarlierOfTwoRecordsWins) {
    Start(R"({ "characters": [
        { "displayName": "First", "charName": "Jory" },
        { "displayName": "Second", "charName": "Jory" } ] })");
    const Character* jory = CharacterRegistry::GetCharacter("Jory");
    ASSERT_NE(jory, nullptr);
    EXPECT_EQ(jory->displayName, "First");

    // A difference in case alone is a miss. The caller gets null and an error is logged, so a
    // result must be checked before use.
    EXPECT_EQ(CharacterRegistry::GetCharacter("jory"), nullptr);
    EXPECT_TRUE(run->Log().Contains(LogLevel::Error, "Character named jory not found!"));
}

TEST_F(CharacterRegistryTest, BadEntriesAreSkippedWithAnError) {
    // The number 7 is no record, and "yes" is a string where isLove takes a boolean. One wrong
    // field drops the whole record, so Quenby is gone and two errors are logged.
    Start(R"({ "characters": [ 7, { "charName": "Quenby", "isLove": "yes" }, { "charName": "Tavish" } ] })");
    EXPECT_EQ(Names(CharacterRegistry::GetCharacters()), (std::vector<std::string>{"Tavish"}));
    EXPECT_EQ(run->Log().Count(LogLevel::Error), 2);
}

TEST_F(CharacterRegistryTest, AMissingOrBrokenRegistryIsEmpty) {
    // The temporary folder is new for this test, so no registry file exists yet. That earns a
    // warning, whereas a file without the expected list, as below, is an error.
    Start("");
    EXPECT_TRUE(CharacterRegistry::GetCharacters().empty());
    EXPECT_TRUE(run->Log().ContainsSubstring(LogLevel::Warning, "_CharacterRegistry"));
    EXPECT_EQ(CharacterRegistry::GetCharacter("Osric"), nullptr);

    Start(R"({ "cast": [] })");
    EXPECT_TRUE(CharacterRegistry::GetCharacters().empty());
    EXPECT_TRUE(run->Log().ContainsSubstring(LogLevel::Error, "no list of characters"));
}

TEST_F(CharacterRegistryTest, IsReadOnceAndReadAgainForANewRun) {
    Start(R"({ "characters": [ { "charName": "Amsel" } ] })");
    // Reading here makes sure the registry is loaded before the file is rewritten.
    EXPECT_EQ(Names(CharacterRegistry::GetCharacters()), (std::vector<std::string>{"Amsel"}));
    // The file changing under a running game does not change the loaded registry...
    moonhollow_test::WriteAsset(temp / "assets", "_CharacterRegistry.json",
                                R"({ "characters": [ { "charName": "Ferrin" } ] })");
    EXPECT_EQ(Names(CharacterRegistry::GetCharacters()), (std::vector<std::string>{"Amsel"}));
    // ...but the next run reads it again.
    Start(R"({ "characters": [ { "charName": "Ferrin" } ] })");
    EXPECT_EQ(Names(CharacterRegistry::GetCharacters()), (std::vector<std::string>{"Ferrin"}));
}

TEST_F(CharacterRegistryTest, WithoutAStoryNobodyHasBeenMet) {
    Start(R"({ "characters": [ { "charName": "Osric", "isTeacher": true }, { "charName": "Nessa" } ] })");
    // Both characters are in the registry, but being met is the story's knowledge. With nobody
    // met, respect falls back to the 0 of an empty list.
    EXPECT_TRUE(CharacterRegistry::GetClassmates().empty());
    EXPECT_TRUE(CharacterRegistry::GetTeachers().empty());
    EXPECT_EQ(Game::GetRespect(), 0);
}

// --- with the story ------------------------------------------------------------------

// The shipped registry over the cast fixture story.
class CastTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so variables set in one test's story do not
    // carry over to the next.
    CastTest() {
        flow.Boot();
        flow.LoadStory("cast");
    }
    // An unknown name is recorded as a failure and answered with a shared default character, so
    // the test can go on without dereferencing null. The fallback is static because a reference to
    // it is returned.
    const Character& Get(const std::string& name) {
        const Character* c = CharacterRegistry::GetCharacter(name);
        EXPECT_NE(c, nullptr) << name;
        static const Character NONE;
        return c ? *c : NONE;
    }

    moonhollow_test::Flow flow;
};

TEST_F(CastTest, MetFlagsAndReputationsComeFromTheStory) {
    const Character& nessa = Get("Nessa");
    const Character& osric = Get("Osric");
    EXPECT_TRUE(nessa.HasMet());
    EXPECT_TRUE(nessa.IsClassmate());
    EXPECT_FALSE(nessa.IsTeacher());
    EXPECT_EQ(nessa.Reputation(), -1);
    EXPECT_EQ(nessa.GetReputationModifier(), "angry");

    // Not yet met: neither classmate nor teacher, whatever the flag says.
    EXPECT_FALSE(osric.HasMet());
    EXPECT_FALSE(osric.IsClassmate());
    EXPECT_FALSE(osric.IsTeacher());
    // A reputation can be read before the character has been met.
    EXPECT_EQ(osric.Reputation(), 2);

    EXPECT_EQ(Names(CharacterRegistry::GetClassmates()), (std::vector<std::string>{"Nessa"}));
    EXPECT_TRUE(CharacterRegistry::GetTeachers().empty());
    // Only characters already met count. Osric's 2 would have given (2 - 1) / 2, rounded down to
    // 0; Nessa alone gives -1.
    EXPECT_EQ(Game::GetRespect(), -1);
}

TEST_F(CastTest, ChangesInTheStoryAreSeenAtTheNextCall) {
    // Choosing the path only moves the story there; Continue runs the passage that marks the
    // teachers as met.
    flow.Script().ChoosePathString("meet_teachers");
    flow.Script().Continue();
    EXPECT_EQ(Names(CharacterRegistry::GetTeachers()), (std::vector<std::string>{"Osric", "Vells"}));
    EXPECT_TRUE(Get("Vells").IsTeacher());
    EXPECT_EQ(Get("Vells").Reputation(), 0);  // the story has no reputation for Vells

    // Met: Osric 2, Vells 0, Nessa -1.
    EXPECT_EQ(Game::GetRespect(), 0);
    // The best three are now 90, 30 and Vells's 0, so respect is 120 / 3 = 40.
    flow.Script().SetIntVar("OsricReputation", 90);
    flow.Script().SetIntVar("NessaReputation", 30);
    EXPECT_EQ(Game::GetRespect(), 40);
    EXPECT_EQ(Get("Osric").GetReputationModifier(), "happy");
    EXPECT_EQ(Get("Nessa").GetReputationModifier(), "neutral");
}

}  // namespace
