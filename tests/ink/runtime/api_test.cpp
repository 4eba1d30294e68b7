// The story API as the game uses it: stepping, choices, variables and their observers,
// paths, functions, externals, and saving and restoring the state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ink/story.h"

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which the Story constructor then rejects with a LoadError.
std::string ReadStory(const std::string& name) {
    std::ifstream in(std::string(INK_TEST_STORIES_DIR) + "/" + name + ".json", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ApiStory : public ::testing::Test {
protected:
    // Declared before story, which is built from it; a test can also build a second story from the
    // same text.
    std::string text = ReadStory("api");
    ink::Story story{text};
};

TEST_F(ApiStory, StartsWithNoTextAndNoChoices) {
    EXPECT_EQ(story.CurrentText(), "");
    EXPECT_TRUE(story.CurrentChoices().empty());
    EXPECT_TRUE(story.CanContinue());
}

// gold starts at 3 and goes up by one between the first and second line, so 4 is printed. A tag
// belongs to its own line: the second line has none.
TEST_F(ApiStory, ContinueGivesLinesWithTagsAndUsesInkFallbacksForUnboundExternals) {
    EXPECT_EQ(story.Continue(), "Hello, Guest.\n");
    EXPECT_EQ(story.CurrentText(), "Hello, Guest.\n");
    EXPECT_EQ(story.CurrentTags(), std::vector<std::string>{"greeting"});
    EXPECT_EQ(story.Continue(), "You have 4 gold.\n");
    EXPECT_TRUE(story.CurrentTags().empty());
    EXPECT_EQ(story.Continue(), "hey! and (psst).\n");
    ASSERT_EQ(story.CurrentChoices().size(), 2u);
    EXPECT_EQ(story.CurrentChoices()[0].Text, "Go to the shop");
    EXPECT_EQ(story.CurrentChoices()[1].Index, 1);
}

TEST_F(ApiStory, BoundExternalReplacesTheFallbackAndGetsItsArguments) {
    std::vector<std::string> seen;
    story.BindExternalFunction("shout", [&](std::span<const ink::Value> args) {
        seen.push_back(args[0].AsString());
        return ink::Value::String("LOUD");
    });
    story.Continue();
    story.Continue();
    EXPECT_EQ(story.Continue(), "LOUD and (psst).\n");
    // A look-ahead-safe function may run again when the look-ahead past a line is replayed.
    ASSERT_FALSE(seen.empty());
    for (const std::string& arg : seen) EXPECT_EQ(arg, "hey");
}

// The false passed last marks the function as unsafe for look-ahead. The whole text is played in
// one go, yet the count must stay at one, or a function with side effects would repeat them.
TEST_F(ApiStory, ExternalThatIsNotLookaheadSafeRunsOnce) {
    int calls = 0;
    story.BindExternalFunction(
        "shout",
        [&](std::span<const ink::Value>) {
            ++calls;
            return ink::Value::String("LOUD");
        },
        false);
    EXPECT_EQ(story.ContinueMaximally(), "Hello, Guest.\nYou have 4 gold.\nLOUD and (psst).\n");
    EXPECT_EQ(calls, 1);
}

// brave holds a bool that also reads as 1. For an unknown name, reading gives an empty optional
// while writing throws, so a host write cannot create a variable.
TEST_F(ApiStory, VariablesReadByNameWithBooleansAsZeroOrOne) {
    ASSERT_TRUE(story.GetVariable("brave"));
    EXPECT_TRUE(story.GetVariable("brave")->IsBool());
    EXPECT_EQ(story.GetVariable("brave")->AsInt(), 1);
    EXPECT_EQ(story.GetVariable("gold")->AsInt(), 3);
    EXPECT_EQ(story.GetVariable("title")->AsString(), "Guest");
    EXPECT_FALSE(story.GetVariable("no_such_variable").has_value());
    EXPECT_FALSE(story.HasVariable("no_such_variable"));
    story.SetVariable("brave", ink::Value::Int(0));
    EXPECT_EQ(story.GetVariable("brave")->AsInt(), 0);
    EXPECT_THROW(story.SetVariable("no_such_variable", ink::Value::Int(1)), ink::StoryError);
}

// Both writes land before the first step. The story still adds its one to gold, so 10 prints as
// 11.
TEST_F(ApiStory, WrittenVariableIsWhatTheStoryPrints) {
    story.SetVariable("title", ink::Value::String("Captain"));
    story.SetVariable("gold", ink::Value::Int(10));
    EXPECT_EQ(story.Continue(), "Hello, Captain.\n");
    EXPECT_EQ(story.Continue(), "You have 11 gold.\n");
}

TEST_F(ApiStory, ObserverRunsOnceBeforeTheStepThatChangedTheValueReturns) {
    using Call = std::pair<std::string, int>;
    std::vector<Call> calls;
    story.ObserveVariable("gold",
                          [&](const std::string& name, const ink::Value& v) { calls.emplace_back(name, v.AsInt()); });
    // The "Hello" line: looking ahead for glue runs the assignment after it,
    // and takes it back when the line turns out to be complete. Nobody hears of it.
    story.Continue();
    EXPECT_TRUE(calls.empty());
    story.Continue();  // the step that really changes it
    EXPECT_EQ(calls, (std::vector<Call>{{"gold", 4}}));
}

// The first write turns 3 into 7 and is heard at once; writing 7 again changes nothing and stays
// silent. After the observer is removed by its id, the write of 8 leaves the count at 1.
TEST_F(ApiStory, ObserverRunsBeforeAHostWriteReturnsAndOnlyOnChange) {
    int calls = 0, last = 0;
    int id = story.ObserveVariable("gold", [&](const std::string&, const ink::Value& v) {
        ++calls;
        last = v.AsInt();
    });
    story.SetVariable("gold", ink::Value::Int(7));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(last, 7);
    story.SetVariable("gold", ink::Value::Int(7));
    EXPECT_EQ(calls, 1);
    story.RemoveVariableObserver(id);
    story.SetVariable("gold", ink::Value::Int(8));
    EXPECT_EQ(calls, 1);
}

TEST_F(ApiStory, ListContainsByItemName) {
    EXPECT_TRUE(story.ListContains("met", "Ann"));
    EXPECT_TRUE(story.ListContains("met", "People.Ann"));
    EXPECT_FALSE(story.ListContains("met", "Bob"));
    // A variable that holds no list, or does not exist, answers false instead of throwing.
    EXPECT_FALSE(story.ListContains("gold", "Ann"));
    EXPECT_FALSE(story.ListContains("missing", "Ann"));
    story.ChoosePathString("shop");
    story.Continue();
    EXPECT_TRUE(story.ListContains("met", "Bob"));
}

TEST_F(ApiStory, ChoosePathStringMovesThereAndMissingPathIsAStoryError) {
    story.Continue();
    story.ChoosePathString("shop");
    EXPECT_EQ(story.Continue(), "The shop.\n");
    EXPECT_EQ(story.CurrentTags(), std::vector<std::string>{"place: shop"});
    EXPECT_FALSE(story.CanContinue());
    // An unknown knot fails, and so does an unknown name inside a knot that exists.
    EXPECT_THROW(story.ChoosePathString("nowhere"), ink::StoryError);
    EXPECT_THROW(story.ChoosePathString("shop.nowhere"), ink::StoryError);
}

TEST_F(ApiStory, ChoosingOutOfRangeIsAStoryError) {
    story.ContinueMaximally();
    // Two choices are open, so 0 and 1 are valid and 2 is the first index past the end. The
    // refused calls leave the choices in place, which is why 1 still works.
    EXPECT_THROW(story.ChooseChoiceIndex(2), ink::StoryError);
    EXPECT_THROW(story.ChooseChoiceIndex(-1), ink::StoryError);
    story.ChooseChoiceIndex(1);
    EXPECT_EQ(story.ContinueMaximally(), "You stay.\n");
}

// 2 and 5 give 7, and the line the function prints goes to the string argument instead of the
// story's own output. The call comes before the first step, so the greeting must still be next.
TEST_F(ApiStory, EvaluateFunctionReturnsItsValueAndText) {
    std::string text;
    ink::Value result = story.EvaluateFunction("add", {ink::Value::Int(2), ink::Value::Int(5)}, &text);
    EXPECT_EQ(result.AsInt(), 7);
    EXPECT_EQ(text, "Adding.\n");
    EXPECT_TRUE(story.HasFunction("add"));
    EXPECT_FALSE(story.HasFunction("subtract"));
    EXPECT_THROW(story.EvaluateFunction("subtract"), ink::StoryError);
    // The story itself is where it was.
    EXPECT_EQ(story.Continue(), "Hello, Guest.\n");
}

TEST_F(ApiStory, SavedStateResumesExactlyInAFreshStory) {
    story.ContinueMaximally();
    std::string saved = story.StateToJson();
    ink::Story other(text);
    other.LoadStateJson(saved);
    EXPECT_EQ(other.CurrentText(), story.CurrentText());
    ASSERT_EQ(other.CurrentChoices().size(), 2u);
    EXPECT_EQ(other.GetVariable("gold")->AsInt(), 4);
    other.ChooseChoiceIndex(0);
    story.ChooseChoiceIndex(0);
    EXPECT_EQ(other.ContinueMaximally(), story.ContinueMaximally());
    // Comparing the whole saved states also catches a difference that the printed text does not
    // show.
    EXPECT_EQ(other.StateToJson(), story.StateToJson());
}

// Choice 0 goes to the shop, so by then gold is 4 and Bob is on the met list. Both have to go
// back, along with the position.
TEST_F(ApiStory, ResetStateGoesBackToTheStartWithInitialVariables) {
    story.ContinueMaximally();
    story.ChooseChoiceIndex(0);
    story.ContinueMaximally();
    story.ResetState();
    EXPECT_EQ(story.GetVariable("gold")->AsInt(), 3);
    EXPECT_FALSE(story.ListContains("met", "Bob"));
    EXPECT_EQ(story.Continue(), "Hello, Guest.\n");
}

TEST(StoryLoad, BrokenCompiledTextsAreLoadErrors) {
    // The entries cover no text, a byte order mark with nothing after it, cut or wrong JSON, a
    // missing root or version, version 99, a container without its closing null, a divert to
    // nowhere, an unknown command, a flag that is no number, and text after the end. All must be
    // found while loading, before any step.
    const char* cases[] = {
        "",
        "\xEF\xBB\xBF",
        "{",
        "[]",
        "{\"inkVersion\":21}",
        "{\"root\":[null]}",
        "{\"inkVersion\":99,\"root\":[null]}",
        "{\"inkVersion\":21,\"root\":[\"^x\"]}",
        "{\"inkVersion\":21,\"root\":[{\"->\":\"nowhere\"},null]}",
        "{\"inkVersion\":21,\"root\":[\"bogus\",null]}",
        "{\"inkVersion\":21,\"root\":[{\"*\":\"0\",\"flg\":\"x\"},null]}",
        "{\"inkVersion\":21,\"root\":[\"^a\",null]} trailing",
    };
    for (const char* text : cases) { EXPECT_THROW(ink::Story{text}, ink::LoadError) << text; }
}

TEST(StoryLoad, ByteOrderMarkIsSkipped) {
    ink::Story story("\xEF\xBB\xBF{\"inkVersion\":21,\"root\":[\"^Hi\",\"\\n\",\"done\",null]}");
    EXPECT_EQ(story.Continue(), "Hi\n");
}

// Pushes 1 and 0, then divides. The failure is thrown and also kept in CurrentErrors, and the
// story cannot go on after it.
TEST(StoryRuntime, IntegerDivisionByZeroIsAStoryError) {
    ink::Story story("{\"inkVersion\":21,\"root\":[\"ev\",1,0,\"/\",\"out\",\"/ev\",\"\\n\",\"done\",null]}");
    EXPECT_THROW(story.Continue(), ink::StoryError);
    EXPECT_FALSE(story.CurrentErrors().empty());
    EXPECT_FALSE(story.CanContinue());
}

// Authoring slips that would otherwise run until memory or patience runs out end
// in a story error naming the kind of slip, after the last good line.
TEST(StoryRuntime, RunawayStoriesEndInAStoryErrorAfterBoundedWork) {
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // The ink delimiter is needed because f() followed by a quote would end a plain raw string
    // early.
    const Case cases[] = {
        {"a function calling itself",
         R"ink({"inkVersion":21,"root":[["^Start.","\n","ev",{"f()":"f"},"pop","/ev","\n","^Done.","\n",["done",{"#n":"g-0"}],null],"done",{"f":["ev",{"f()":"f"},"pop","/ev","\n",null]}],"listDefs":{}})ink",
         "nested calls"},
        {"a loop that prints nothing",
         R"ink({"inkVersion":21,"root":[["^Start.","\n",["ev",1,"/ev",{"temp=":"x"},{"->":".^"},["done",{"#n":"g-0"}],{"#n":"top"}],null],"done",{"global decl":["ev","/ev","end",null]}],"listDefs":{}})ink",
         "steps"},
        {"a thread starting itself",
         R"ink({"inkVersion":21,"root":[["^Start.","\n",["thread",{"->":".^"},"done",["done",{"#n":"g-0"}],{"#n":"top"}],null],"done",null],"listDefs":{}})ink",
         "threads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ink::Story story(c.json);
        // The runaway part starts right after this line, yet the line itself must come out; the
        // error belongs to the next step.
        EXPECT_EQ(story.Continue(), "Start.\n");
        try {
            story.Continue();
            ADD_FAILURE() << "no story error";
        } catch (const ink::StoryError& e) { EXPECT_THAT(e.what(), testing::HasSubstr(c.message)); }
        EXPECT_FALSE(story.CanContinue());
    }
}

// A list item at the edge of int plus one is no item, as any other missing item.
TEST(StoryRuntime, ListIncrementBeyondIntIsAnEmptyList) {
    // 2147483647 plus 1 matches no item, and an empty list prints nothing, which leaves just the
    // newline.
    ink::Story story(
        R"ink({"inkVersion":21,"listDefs":{"L":{"a":2147483647}},"root":[["ev",{"list":{"L.a":2147483647}},1,"+","out","/ev","\n","end",null],"done",null]})ink");
    EXPECT_EQ(story.Continue(), "\n");
}

}  // namespace
