// A state text that cannot be loaded must raise StateError and leave the
// running story exactly as it was: same saved state, same next lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ink/story.h"

namespace {

// Compiled from:
//   LIST colours = red, (green), blue
//   VAR gold = 3
//   VAR seen = colours.green
//   Hello.
//   -> shop
//   === shop ===
//   - (top)
//   ~ gold++
//   You have {gold} gold.
//   + [Buy] -> top
//   + [Leave] -> END
const char* const SHOP_STORY =
    R"ink({"inkVersion":21,"root":[["^Hello.","\n",{"->":"shop"},["done",{"#n":"g-0"}],null],"done",{"shop":[[["ev",{"VAR?":"gold"},1,"+",{"VAR=":"gold","re":true},"/ev","^You have ","ev",{"VAR?":"gold"},"out","/ev","^ gold.","\n","ev","str","^Buy","/str","/ev",{"*":".^.c-0","flg":4},"ev","str","^Leave","/str","/ev",{"*":".^.c-1","flg":4},{"c-0":["^ ",{"->":".^.^"},"\n",null],"c-1":["^ ","end","\n",null],"#n":"top"}],null],null],"global decl":["ev",{"list":{"colours.green":2}},{"VAR=":"colours"},3,{"VAR=":"gold"},{"VAR?":"colours.green"},{"VAR=":"seen"},"/ev","end",null]}],"listDefs":{"colours":{"red":1,"green":2,"blue":3}}})ink";

// Plays to the second choice point, so the state holds visits, turns,
// changed variables and pending choices.
ink::Story StoryAtSecondChoice() {
    ink::Story story(SHOP_STORY);
    story.SetRandomSeed(4);
    while (story.CanContinue()) story.Continue();
    story.ChooseChoiceIndex(0);
    while (story.CanContinue()) story.Continue();
    return story;
}

std::vector<std::string> BrokenStateTexts(const std::string& good) {
    std::vector<std::string> texts = {
        "",
        " ",
        "{",
        "}",
        "[]",
        "null",
        "42",
        "\"a string\"",
        "{}",
        "{\"unrelated\": true}",
        std::string(20000, '[') + std::string(20000, ']'),
        good + "}",
        good + " trailing",
    };
    // Cut anywhere, the text is no longer one JSON value.
    for (size_t cut : {size_t{1}, good.size() / 4, good.size() / 2, good.size() * 3 / 4, good.size() - 1}) {
        texts.push_back(good.substr(0, cut));
    }
    return texts;
}

TEST(StateTextErrors, BrokenTextRaisesAndLeavesTheStoryAsItWas) {
    ink::Story story = StoryAtSecondChoice();
    const std::string before = story.StateToJson();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(story.CurrentChoices().size(), 2u);

    for (const std::string& text : BrokenStateTexts(before)) {
        SCOPED_TRACE("state text: " + text.substr(0, 80));
        EXPECT_THROW(story.LoadStateJson(text), ink::StateError);
        EXPECT_EQ(story.StateToJson(), before);
        EXPECT_EQ(story.CurrentChoices().size(), 2u);
    }

    // And it still plays on as before.
    story.ChooseChoiceIndex(0);
    ASSERT_TRUE(story.CanContinue());
    EXPECT_EQ(story.Continue(), "You have 6 gold.\n");
}

TEST(StateTextErrors, GoodTextStillLoadsAfterFailures) {
    ink::Story story = StoryAtSecondChoice();
    const std::string saved = story.StateToJson();

    ink::Story other(SHOP_STORY);
    EXPECT_THROW(other.LoadStateJson(saved.substr(0, saved.size() / 2)), ink::StateError);
    other.LoadStateJson(saved);
    EXPECT_EQ(other.StateToJson(), saved);
    ASSERT_EQ(other.CurrentChoices().size(), 2u);
    other.ChooseChoiceIndex(1);  // Leave
    EXPECT_EQ(other.ContinueMaximally(), "");
    EXPECT_FALSE(other.CanContinue());
    EXPECT_TRUE(other.CurrentChoices().empty());
}

}  // namespace
