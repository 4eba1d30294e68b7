// The story checker against small stories that each break one rule, a story
// that keeps them all, and the tool's exit codes.
#include "story_check.h"

#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace storycheck {
namespace {

// A missing fixture gives an empty string, not an error; ProblemsOf checks that the checker could
// read what came back.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(STORY_CHECK_FIXTURES) + "/" + name + ".json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's registry and clips, and one room of our own: a study with Osric
// and a lamp on its stage.
class FixtureAssets {
public:
    // TempDir names its folder after the test and the process, and clears it when made. Two of
    // these alive in one test would share a folder, and the second would wipe the first, so keep
    // one at a time.
    FixtureAssets() {
        std::filesystem::path real = MOONHOLLOW_ASSETS_DIR;
        std::filesystem::copy_file(real / "_CharacterRegistry.json", dir_ / "_CharacterRegistry.json");
        std::filesystem::copy_file(real / "maps.json", dir_ / "maps.json");
        std::filesystem::create_directory_symlink(real / "audio", dir_ / "audio");
        // The folder has to be there before Study.json is opened, because an ofstream doesn't
        // create it.
        std::filesystem::create_directories(dir_ / "scenes");
        // The bad_stage cases rest on this cast: Osric is the only actor and Lamp the only prop.
        // Adding Vells or a cake here would take away the problems they expect.
        std::ofstream(dir_ / "scenes" / "Study.json") << R"({ "objects": [
            { "name": "Osric", "components": [ { "type": "Actor", "Character": "Osric" } ] },
            { "name": "Lamp", "components": [ { "type": "Prop", "model": "Lamp" } ] } ] })";
    }
    std::string Root() const { return dir_.Path().string(); }

private:
    // Built before the constructor's body runs, so the copies find an empty folder. It is removed
    // with this object, so the path from Root() is good only while the object lives.
    moonhollow_test::TempDir dir_;
};

// Makes new assets for each call and returns plain strings, which stay valid after the folder is
// gone.
std::vector<std::string> ProblemsOf(const std::string& fixture) {
    FixtureAssets assets;
    CheckOutcome outcome = CheckStory(ReadFixture(fixture), assets.Root());
    // Without this, an unreadable fixture could pass for a story with no problems. It is EXPECT
    // because a gtest ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(outcome.Unreadable, "") << fixture;
    std::vector<std::string> lines;
    for (const auto& p : outcome.Problems.Problems()) lines.push_back(Report::Format(p));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "  " + l + "\n";
    return all;
}

TEST(StoryCheck, AStoryKeepingEveryRuleHasNoProblem) {
    auto problems = ProblemsOf("good");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// One row holds one expected problem, so a fixture that breaks several rules has several rows.
struct Broken {
    const char* Fixture;
    // Compared in full, with the place before the colon, so a change to the checker's wording must
    // be made here as well.
    const char* Expected;  // one whole problem line
};

// gtest finds this by the argument's namespace and uses it to show the parameter; otherwise it
// would print the struct's raw bytes.
void PrintTo(const Broken& broken, std::ostream* os) { *os << broken.Fixture; }

class BrokenStory : public testing::TestWithParam<Broken> {};

// Passes when the expected line is anywhere among the problems. Further problems don't fail it,
// which lets rows share a fixture.
TEST_P(BrokenStory, ReportsTheProblemWithWhereItIs) {
    auto problems = ProblemsOf(GetParam().Fixture);
    EXPECT_NE(std::find(problems.begin(), problems.end(), GetParam().Expected), problems.end())
        << "expected: " << GetParam().Expected << "\ngot:\n"
        << Joined(problems);
}

// The part before the colon differs by row: "story", or a passage such as "hallway" or
// "waking.alarm". In the long_line row 183 characters stand against a limit of 160, and the
// message quotes only the start of the line.
INSTANTIATE_TEST_SUITE_P(
    Checks, BrokenStory,
    testing::Values(
        Broken{"bad_globals",
               "story: global \"showMap\" is declared as \"open\"; the game needs a flag (the integer 0 or 1)"},
        Broken{"bad_globals",
               "story: global \"JournalOpen\" is not declared; the game needs it as a flag (the integer 0 or 1)"},
        Broken{"bad_directives", "story: unknown directive \"dance:\" in \">>> dance: now\""},
        Broken{"bad_directives", "story: unknown directive \"showjournal:\" in \">>> showjournal:\""},
        Broken{"bad_directives", "story: directive \">>> sound:\" has no argument"},
        Broken{"bad_directives", "story: scene delay \"soon\" in \">>> changescene: soon\" is not a whole number"},
        Broken{"bad_directives", "story: no sound clip named \"kazoo\""},
        Broken{"bad_directives", "story: no sound clip named \"../sfx/bell\""},
        Broken{"bad_directives", "story: no minigame named \"chess\""},
        Broken{"bad_directives",
               "story: \">>> showactor: gandalf\" names \"gandalf\", who is not in the character registry"},
        Broken{"missing_room", "story: moves to the room \"Moonbase\", which is not a scene in the build"},
        Broken{"moved_room", "go: moves to the room \"Attic\", which is not a scene in the build"},
        Broken{"bad_music", "story: no music track named \"Polka\""},
        Broken{"missing_map", "story: the exterior map's place \"Beach\" has no passage \"BeachMap\""},
        Broken{"missing_map", "story: no passage \"map.exterior\" for the way outside"},
        Broken{"bad_cast", "story: \"Acquaintances\" item \"Gandalf\" is not in the character registry"},
        Broken{"bad_cast", "story: a line is spoken by \"Gandalf\", who is not in the character registry"},
        Broken{"runtime_error", "story: runtime error: RUNTIME ERROR: (0.12): Attempted to divide by zero"},
        Broken{"dead_end", "hallway: dead end: the story stops here with no choice, no map and no END"},
        Broken{"unreached", "lonely: knot never reached"},
        Broken{"bad_stage", "story: no prop \"cake\" in the room \"Study\""},
        Broken{"bad_stage", "story: \"showSpeaker\" brings on \"Vells\", who has no actor in the room \"Study\""},
        Broken{"bad_stage", "story: no actor \"vells\" in the room \"Study\""},
        Broken{"bad_stage", "story: a line is spoken by \"Vells\", who has no actor in the room \"Study\""},
        Broken{"offstage_speaker", "lecture: \"Osric\" speaks while not on stage"},
        Broken{"no_mood_tag", "waking.alarm: a line of Pimsy has no mood tag: \"Pimsy: Five more minutes.\""},
        Broken{"room_without_music", "corridor: the room \"Hall\" has no music of its own in room_music"},
        Broken{"repeated_passage", "clock: a run reaches this passage twice with exactly the same lines"},
        Broken{"unmet", "greeting: \"Osric\" speaks without having been met"},
        Broken{"unmet", "greeting: \"Osric\" is on stage without having been met"},
        Broken{"unmet", "greeting: \"Osric\" gains reputation without having been met"},
        Broken{"long_line",
               "story: a line of 183 characters is longer than the biggest speech bubble shows (160): "
               "\"This is a very long speech that goes ...\""}),
    [](const testing::TestParamInfo<Broken>& info) {
        // gtest needs unique names, and fixtures repeat, so the index is added: the first two rows
        // become bad_globals_0 and bad_globals_1. A row put in the middle renames those after it.
        return std::string(info.param.Fixture) + "_" + std::to_string(info.index);
    });

TEST(StoryCheck, TextThatIsNotACompiledStoryIsUnreadable) {
    // The first text is valid JSON but has no root; the second isn't JSON at all.
    EXPECT_NE(CheckStory("{\"inkVersion\": 21}", MOONHOLLOW_ASSETS_DIR).Unreadable, "");
    EXPECT_NE(CheckStory("not json", MOONHOLLOW_ASSETS_DIR).Unreadable, "");
}

// Nesting beyond what the index's walk can follow is refused like the runtime
// refuses it; a story without knots (its root ends in null) is still a story.
TEST(StoryCheck, DeepNestingIsUnreadableAndAKnotlessStoryIsRead) {
    // The 100000 opening brackets are matched by as many closing ones, so the text is well formed
    // and only its depth is at fault.
    std::string deep = R"({"inkVersion":21,"root":[)" + std::string(100000, '[') + "null" + std::string(100000, ']') +
                       R"(,"done",{}]})";
    // Asks for the reason, so a refusal on other grounds doesn't pass, but leaves out the limit's
    // number.
    EXPECT_THAT(CheckStory(deep, MOONHOLLOW_ASSETS_DIR).Unreadable, ::testing::HasSubstr("nested more than"));
    const auto knotless =
        CheckStory(R"({"inkVersion":21,"root":[["^Hello","\n",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})",
                   MOONHOLLOW_ASSETS_DIR);
    EXPECT_EQ(knotless.Unreadable, "");
}

// The samples tell the possible counts apart: the accented word is 5 bytes but 4 units, and the
// moon is 4 bytes and one code point but 2 units.
TEST(StoryCheck, Utf16LengthCountsSurrogatePairsAsTwo) {
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length("caf\xC3\xA9"), 4);       // é: one unit
    EXPECT_EQ(Utf16Length("\xF0\x9F\x8C\x99"), 2);  // a crescent moon: a surrogate pair
}

// The arguments go to the shell as they are, so callers put quotes around their own paths.
int RunTool(const std::string& args) {
    std::string command = std::string("\"") + STORY_CHECK_TOOL + "\" " + args + " > /dev/null 2>&1";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked. Exit codes
    // run from 0 to 255, so -1 can't be taken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoryCheckTool, ExitCodes) {
    // A named variable, because the folder must outlast the tool runs that are given its path.
    FixtureAssets fixtureAssets;
    std::string fixtures = STORY_CHECK_FIXTURES;
    std::string assets = " --assets \"" + fixtureAssets.Root() + "\"";
    EXPECT_EQ(RunTool("\"" + fixtures + "/good.json\"" + assets), 0);
    // 1 means the story was read and has problems; 2, below, means the tool couldn't do its work:
    // no such file, no arguments or a bad option.
    EXPECT_EQ(RunTool("\"" + fixtures + "/bad_music.json\"" + assets), 1);
    EXPECT_EQ(RunTool("\"" + fixtures + "/no-such-story.json\"" + assets), 2);
    EXPECT_EQ(RunTool(""), 2);
    // The same story file gave 0 above, so this 2 doesn't come from a missing file.
    EXPECT_EQ(RunTool("\"" + fixtures + "/good.json\" --max-states zero"), 2);
}

}  // namespace
}  // namespace storycheck
