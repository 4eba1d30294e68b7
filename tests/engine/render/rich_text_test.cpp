/*
 * Checks how marked-up text is split into spans with bold, italic, colour and size, and how the
 * tags are stripped for plain display. Colour parsing and UTF-8 decoding are tested on their own
 * below. Text that is not a well-formed known tag must come out unchanged.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichText, SplitsStyledSpans) {
    auto spans = ParseRichText("plain <b>bold <i>both</i></b> <color=#ff0000>red</color> <size=40>big</size>");
    // The spaces between the closing and opening tags form spans 3 and 5, which makes seven in
    // all.
    ASSERT_EQ(spans.size(), 7u);
    EXPECT_EQ(spans[0].Text, "plain ");
    EXPECT_FALSE(spans[0].Bold);
    EXPECT_EQ(spans[1].Text, "bold ");
    EXPECT_TRUE(spans[1].Bold);
    EXPECT_FALSE(spans[1].Italic);
    EXPECT_EQ(spans[2].Text, "both");
    EXPECT_TRUE(spans[2].Bold);
    EXPECT_TRUE(spans[2].Italic);
    EXPECT_EQ(spans[4].Text, "red");
    ASSERT_TRUE(spans[4].Colour.has_value());
    EXPECT_EQ(*spans[4].Colour, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(spans[5].Colour.has_value());
    EXPECT_EQ(spans[6].Text, "big");
    EXPECT_EQ(spans[6].Size, 40.0f);
}

TEST(RichText, NestedColoursRestoreTheOuterOne) {
    auto spans = ParseRichText("<color=blue>a<color=red>b</color>c</color>");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].Colour, ParseColor("blue"));
    EXPECT_EQ(spans[1].Colour, ParseColor("red"));
    EXPECT_EQ(spans[2].Colour, ParseColor("blue"));
}

struct LiteralCase {
    const char* Input;
    const char* Shown;
};

// Lets GoogleTest print the input text for a failed case instead of the bytes of the struct.
void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.Input; }

class RichTextLiterals : public testing::TestWithParam<LiteralCase> {};

TEST_P(RichTextLiterals, AnythingButKnownTagsIsShownAsWritten) {
    EXPECT_EQ(StripRichText(GetParam().Input), GetParam().Shown);
}

// A closing tag without an opening one stays visible, while an opening tag that is not closed
// still takes effect and disappears. The cases are named by index because their inputs are not
// valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextLiterals,
                         testing::Values(LiteralCase{"a < b", "a < b"}, LiteralCase{"<u>x</u>", "<u>x</u>"},
                                         LiteralCase{"</b>x", "</b>x"}, LiteralCase{"<color=nope>x", "<color=nope>x"},
                                         LiteralCase{"<size=0>x", "<size=0>x"}, LiteralCase{"<b>x", "x"},
                                         LiteralCase{"<b=1>x", "<b=1>x"}, LiteralCase{"<size=20px>x</size>", "x"},
                                         LiteralCase{"<color=\"#0f0\">x</color>", "x"}, LiteralCase{"x<", "x<"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(RichText, PlainModeKeepsTags) {
    auto spans = ParseRichText("<b>x</b>", false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].Text, "<b>x</b>");
}

TEST(Colour, ParsesHexAndNames) {
    EXPECT_EQ(ParseColor("#fff"), (Color{1, 1, 1, 1}));
    // The last pair of digits is alpha: 0x80 is 128.
    EXPECT_EQ(ParseColor("#00ff0080"), ColorFromBytes(0, 255, 0, 128));
    EXPECT_EQ(ParseColor("Red"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(ParseColor("#12345").has_value());
    EXPECT_FALSE(ParseColor("#ggg").has_value());
    EXPECT_FALSE(ParseColor("ultraviolet").has_value());
}

TEST(Utf8, DecodesAndCountsCodePoints) {
    std::string s = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";  // a, e-acute, euro, emoji
    EXPECT_EQ(CountUtf8(s), 4u);
    // Starts behind the one-byte "a". Each call moves i past what it read: 1, 3, 6, then 10.
    size_t i = 1;
    EXPECT_EQ(DecodeUtf8(s, i), 0xe9u);
    EXPECT_EQ(DecodeUtf8(s, i), 0x20acu);
    EXPECT_EQ(DecodeUtf8(s, i), 0x1f600u);
    std::string bad = "\xe2\x82";  // cut off
    i = 0;
    EXPECT_EQ(DecodeUtf8(bad, i), 0xfffdu);
    // A broken sequence moves on by one byte, so a decoding loop still gets to the end.
    EXPECT_EQ(i, 1u);
}

}  // namespace
}  // namespace engine
