// Stories bigger than the compact instruction form holds inline: texts longer than a text
// block and diverts to positions far into a long container.
#include <gtest/gtest.h>

#include <string>

#include "ink/story.h"

namespace {

std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(LargeStory, LongTextsAndADivertFarIntoALongContainerPlay) {
    const std::string huge = Repeat("ab", 40000);   // longer than a 64 KB text block
    const std::string longer = Repeat("xyz", 100);  // too long for a one-byte length
    const size_t skipped = 40000;                   // past what an instruction keeps inline
    std::string json = "{\"inkVersion\":21,\"root\":[{\"->\":\"1." + std::to_string(skipped) + "\"},[" +
                       Repeat("\"nop\",", skipped) + "\"^" + huge + "\",\"\\n\",\"^" + longer +
                       "\",\"\\n\",\"^short\",\"\\n\",\"done\",null],null]}";
    ink::Story story(json);
    EXPECT_EQ(story.Continue(), huge + "\n");
    EXPECT_EQ(story.Continue(), longer + "\n");

    // The position far into the container survives a save and restore.
    const std::string saved = story.StateToJson();
    ink::Story restored(json);
    restored.LoadStateJson(saved);
    EXPECT_EQ(restored.Continue(), "short\n");
    EXPECT_FALSE(restored.CanContinue());
}

}  // namespace
