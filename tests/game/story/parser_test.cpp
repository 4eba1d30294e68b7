/*
 * Checks how one line of story script is read: which kind it is, who speaks, what is said, and,
 * for a directive, its verb and argument. Tables of sample lines run through Parser::Read and
 * through the single-purpose functions, and where both cover the same fact the two must agree.
 * Failures take two forms. A line that is not a directive, or an argument that is absent or
 * malformed, raises an exception, while an accessor used on the wrong kind of directive gives a
 * neutral value, in most cases with a logged error. The fixture's log capture tells these apart.
 */
#include "story/parser.h"

#include "engine/log.h"
#include "story/errors.h"
#include "util/text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Larkspur::Moonhollow::Data::DirectiveVerb;
using Larkspur::Moonhollow::Data::LineKind;
using Larkspur::Moonhollow::Data::LineTags;
using Larkspur::Utils::ArgumentError;
using Larkspur::Utils::FormatError;
using Larkspur::Utils::Parser;

namespace {

class ParserTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the exact error counts below cover that
    // test's own calls.
    engine::LogCapture log;
};

struct LineCase {
    std::string line;
    LineKind kind;
    std::string speaker;  // untrimmed speaker part; Read trims it
    std::string speech;   // untrimmed speech part; Read trims it
};

TEST_F(ParserTest, ReadClassifiesLinesAndSplitsSpeakerFromSpeech) {
    // The separator is a colon followed by a blank, and the first one splits the line: "Osric:
    // Hello: again" gives "Osric" and " Hello: again", while "Time:10" has no separator and is
    // narration. Names match by case, so "pimsy" and "quiz" read as ordinary characters. The
    // directive mark counts only at the very start and with its blank, which is why
    // ">>>changescene: 1" becomes speech by ">>>changescene".
    const std::vector<LineCase> cases = {
        {">>> changescene: 1", LineKind::Directive, ">>> changescene", " 1"},
        {">>> showjournal", LineKind::Directive, "Narrator", ">>> showjournal"},
        {"", LineKind::Empty, "Narrator", ""},
        {"Quiz: Which herb cures a cough?", LineKind::Quiz, "Quiz", " Which herb cures a cough?"},
        {"The bell rings.", LineKind::Narration, "Narrator", "The bell rings."},
        {"Narrator: Quiet, now.", LineKind::Narration, "Narrator", " Quiet, now."},
        {"Pimsy: I'm late!", LineKind::PlayerSpeech, "Pimsy", " I'm late!"},
        {"Ozenne: Hello.", LineKind::PlayerSpeech, "Ozenne", " Hello."},
        {"Osric: Sit down, please.", LineKind::CharacterSpeech, "Osric", " Sit down, please."},
        {"Osric: Hello: again", LineKind::CharacterSpeech, "Osric", " Hello: again"},
        {"Osric:   Hello ", LineKind::CharacterSpeech, "Osric", "   Hello "},
        {"Time:10", LineKind::Narration, "Narrator", "Time:10"},
        {"narrator: Hi", LineKind::CharacterSpeech, "narrator", " Hi"},
        {"pimsy: Hi", LineKind::CharacterSpeech, "pimsy", " Hi"},
        {"quiz: what?", LineKind::CharacterSpeech, "quiz", " what?"},
        {">>>changescene: 1", LineKind::CharacterSpeech, ">>>changescene", " 1"},
        {" >>> sound: bell", LineKind::CharacterSpeech, " >>> sound", " bell"},
        // A line that names nobody before its separator is narration.
        {": leading separator", LineKind::Narration, "", " leading separator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line: «" + c.line + "»");
        const auto read = Parser::Read(c.line);
        EXPECT_EQ(read.Kind, c.kind);
        EXPECT_EQ(read.Text, c.line);
        // Speaker and Speech split at the separator even in a directive, so ">>> changescene: 1"
        // gives ">>> changescene" and " 1". Without a separator the speaker falls back to
        // "Narrator" and the speech is the whole line.
        EXPECT_EQ(Parser::Speaker(c.line), c.speaker);
        EXPECT_EQ(Parser::Speech(c.line), c.speech);
        EXPECT_EQ(read.Speaker, Larkspur::Utils::Text::Trim(c.speaker));
        EXPECT_EQ(read.Speech, Larkspur::Utils::Text::Trim(c.speech));
    }
}

TEST_F(ParserTest, ReadGivesADirectivesVerbAndArgumentAndAgreesWithTheKeywordTests) {
    struct Case {
        std::string line;
        DirectiveVerb verb;
        // Kept apart from the text because an argument can be present and empty. In ">>> show:
        // lamp" the second blank ends an empty argument, so this is true and the text is "",
        // whereas ">>> sound:" has none at all.
        bool hasArgument;
        std::string argument;
    };
    // The colon is part of the keyword for the verbs that take an argument but not for
    // showjournal, so ">>> showjournal:" is Unknown. An Unknown verb still carries its argument,
    // as ">>> dance: now" shows. Words after the argument are ignored: "Osric extra" gives
    // "osric".
    const std::vector<Case> cases = {
        {">>> ChangeScene: 2", DirectiveVerb::ChangeScene, true, "2"},
        {">>> showjournal", DirectiveVerb::ShowJournal, false, ""},
        {">>> showjournal:", DirectiveVerb::Unknown, false, ""},
        {">>> SOUND: Bell", DirectiveVerb::PlaySound, true, "bell"},
        {">>> show:  lamp", DirectiveVerb::ShowProp, true, ""},
        {">>> hide: lamp", DirectiveVerb::HideProp, true, "lamp"},
        {">>> showactor: osric", DirectiveVerb::ShowActor, true, "osric"},
        {">>> hideactor: Osric extra", DirectiveVerb::HideActor, true, "osric"},
        {">>> playminigame: FIZZLEPOP", DirectiveVerb::PlayMinigame, true, "fizzlepop"},
        {">>> sound:", DirectiveVerb::PlaySound, false, ""},
        {">>> dance: now", DirectiveVerb::Unknown, true, "now"},
        {">>> ", DirectiveVerb::Unknown, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line: «" + c.line + "»");
        const auto read = Parser::Read(c.line);
        // ASSERT leaves the whole test at the first line not read as a directive, since the verb
        // and argument checks would mean nothing for it.
        ASSERT_TRUE(read.IsDirective());
        EXPECT_EQ(read.Verb, c.verb);
        EXPECT_EQ(read.HasArgument, c.hasArgument);
        EXPECT_EQ(read.Argument, c.argument);
        EXPECT_EQ(read.Verb == DirectiveVerb::PlaySound, Parser::IsPlaySoundDirective(c.line));
        EXPECT_EQ(read.Verb == DirectiveVerb::ChangeScene, Parser::IsChangeSceneDirective(c.line));
        if (c.hasArgument)
            EXPECT_EQ(read.RequireArgument(), c.argument);
        else
            EXPECT_THROW(read.RequireArgument(), std::out_of_range);
    }
    // Unknown verbs and absent arguments are reported through the returned value alone, without a
    // logged error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// First tag: the speaker's expression; second tag of a player's line: the
// listener's; a "mood: " tag: the player's mood on anyone else's line.
TEST_F(ParserTest, TagReadingsFollowTheKindOfLine) {
    const std::vector<std::string> tags = {"proud", "stern", "mood: smug"};
    const auto player = Parser::Read("Ozenne: Me, myself.", tags);
    EXPECT_EQ(player.PlayerMood(), "proud");
    EXPECT_EQ(player.ListenerExpression(), "stern");
    // The first tag on a player's line is already taken as the player's mood, so the speaker
    // expression stays empty here instead of repeating "proud" or falling back to "neutral".
    EXPECT_EQ(player.SpeakerExpression(), "");
    const auto npc = Parser::Read("Osric: Sit.", tags);
    EXPECT_EQ(npc.SpeakerExpression(), "proud");
    EXPECT_EQ(npc.PlayerMood(), "smug");
    EXPECT_EQ(npc.ListenerExpression(), "");
    const auto narration = Parser::Read("It rains.", tags);
    EXPECT_EQ(narration.PlayerMood(), "smug");
    EXPECT_EQ(narration.SpeakerExpression(), "");
    // Missing tags read as the neutral expression and no mood.
    const LineTags none;
    EXPECT_EQ(none.SpeakerExpression(), "neutral");
    // The single tag fills the speaker's place, leaving nothing for the listener.
    EXPECT_EQ(LineTags{"happy"}.ListenerExpression(), "neutral");
    EXPECT_EQ(none.PlayerMood(), "");
}

// Unlike Speaker and Speech, this needs no blank after the colon and does not stop at the first
// one. Empty pieces are kept, so "a::" with its two colons gives three pieces.
TEST_F(ParserTest, ParseSpeechSplitsAtEveryColon) {
    EXPECT_EQ(Parser::ParseSpeech("Osric: Hello: again"), (std::vector<std::string>{"Osric", " Hello", " again"}));
    EXPECT_EQ(Parser::ParseSpeech("plain"), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(Parser::ParseSpeech("a::"), (std::vector<std::string>{"a", "", ""}));
}

TEST_F(ParserTest, DirectiveTokensAreLowerCasedAndSplitAtEveryBlank) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
    };
    // The leading mark and its blank are dropped, then each single blank separates two tokens.
    // Doubled or trailing blanks therefore yield empty tokens, and ">>> " alone still yields one,
    // so reading token zero works even there.
    const std::vector<Case> cases = {
        {">>> changescene: 1", {"changescene:", "1"}},
        {">>> ChangeScene: 2", {"changescene:", "2"}},
        {">>> SOUND: Bell", {"sound:", "bell"}},
        {">>> show:  lamp", {"show:", "", "lamp"}},
        {">>> showjournal", {"showjournal"}},
        {">>> ", {""}},
        {">>> hideactor: Osric extra words", {"hideactor:", "osric", "extra", "words"}},
        {">>> sound: bell ", {"sound:", "bell", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line: «" + c.line + "»");
        EXPECT_EQ(Parser::ParseDirective(c.line), c.tokens);
    }
}

TEST_F(ParserTest, KeywordTestsMatchExactlyOneKeyword) {
    using Test = bool (*)(std::string_view);
    struct Keyword {
        const char* name;
        Test test;
    };
    // Each line is run against all eight tests, which catches a keyword matched by prefix, such as
    // show answering for showactor.
    const std::vector<Keyword> keywords = {
        {"changescene", Parser::IsChangeSceneDirective}, {"showjournal", Parser::IsShowJournalDirective},
        {"sound", Parser::IsPlaySoundDirective},         {"show", Parser::IsShowPropDirective},
        {"hide", Parser::IsHidePropDirective},           {"showactor", Parser::IsShowActorDirective},
        {"hideactor", Parser::IsHideActorDirective},     {"playminigame", Parser::IsMinigameDirective},
    };
    struct Case {
        std::string line;
        const char* matches;  // the one keyword that matches, or none
    };
    // The near misses fail on token zero: "changescene:1" is a single token unequal to
    // "changescene:", and the extra blank in ">>>  sound: bell" makes token zero empty.
    const std::vector<Case> cases = {
        {">>> changescene: 1", "changescene"},
        {">>> ChangeScene: 2", "changescene"},
        {">>> showjournal", "showjournal"},
        {">>> showjournal:", nullptr},
        {">>> sound: bell", "sound"},
        {">>> show: lamp", "show"},
        {">>> hide: lamp", "hide"},
        {">>> showactor: osric", "showactor"},
        {">>> hideactor: osric", "hideactor"},
        {">>> playminigame: FIZZLEPOP", "playminigame"},
        {">>> dance: now", nullptr},
        {">>> changescene:1", nullptr},
        {">>>  sound: bell", nullptr},
    };
    for (const auto& c : cases) {
        for (const auto& k : keywords) {
            SCOPED_TRACE("line: «" + c.line + "», keyword " + k.name);
            // The null check has to come first, because building a std::string from a null pointer
            // is undefined.
            bool expected = c.matches != nullptr && std::string(c.matches) == k.name;
            EXPECT_EQ(k.test(c.line), expected);
        }
    }
}

TEST_F(ParserTest, DirectiveOperationsRefuseLinesThatAreNotDirectives) {
    for (const std::string line : {"Osric: >>> sound: bell", ">>>changescene: 1", " >>> sound: bell", ""}) {
        SCOPED_TRACE("line: «" + line + "»");
        // Caught by hand because EXPECT_THROW checks only the type, and here the message and
        // parameter name matter too.
        try {
            Parser::ParseDirective(line);
            ADD_FAILURE() << "no error raised";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.Message, "Not a valid directive to parse");
            EXPECT_EQ(e.ParamName, "line");
        }
        EXPECT_THROW(Parser::IsPlaySoundDirective(line), ArgumentError);
        // The refusal comes before the check of the directive's kind, so these lines raise instead
        // of logging an error and giving 0.
        EXPECT_THROW(Parser::GetSceneDelay(line), ArgumentError);
        EXPECT_THROW(Parser::GetSoundClipName(line), ArgumentError);
    }
}

TEST_F(ParserTest, ArgumentAccessorsReadTokenOne) {
    EXPECT_EQ(Parser::GetSceneDelay(">>> changescene: 0"), 0);
    EXPECT_EQ(Parser::GetSceneDelay(">>> changescene: 3"), 3);
    // A negative delay is passed on unchanged, so a caller cannot count on a value of zero or
    // more.
    EXPECT_EQ(Parser::GetSceneDelay(">>> changescene: -2"), -2);
    EXPECT_EQ(Parser::GetSoundClipName(">>> SOUND: Bell"), "bell");
    EXPECT_EQ(Parser::GetPropName(">>> show: Lamp"), "lamp");
    EXPECT_EQ(Parser::GetPropName(">>> hide: lamp"), "lamp");
    EXPECT_EQ(Parser::GetPropName(">>> show:  lamp"), "");
    EXPECT_EQ(Parser::GetSpeakerName(">>> hideactor: Osric"), "osric");
    EXPECT_EQ(Parser::GetSpeakerName(">>> showactor: nessa"), "nessa");
    EXPECT_EQ(Parser::GetMinigameName(">>> playminigame: FIZZLEPOP"), "fizzlepop");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ParserTest, AccessorOnAnotherKindOfDirectiveLogsAndGivesNeutralResult) {
    // The same 0 is a valid delay for ">>> changescene: 0", so only the logged error tells the two
    // apart.
    EXPECT_EQ(Parser::GetSceneDelay(">>> sound: bell"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not a valid scene directive!"));
    EXPECT_EQ(Parser::GetPropName(">>> showactor: osric"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not a valid prop directive!"));
    EXPECT_EQ(Parser::GetSpeakerName(">>> show: lamp"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not a valid show/hide actor directive!"));
    EXPECT_EQ(Parser::GetMinigameName(">>> changescene: 1"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not a valid minigame directive."));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    // The sound accessor gives the empty name without a word.
    EXPECT_EQ(Parser::GetSoundClipName(">>> show: lamp"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

TEST_F(ParserTest, MissingOrMalformedArgumentsRaise) {
    EXPECT_THROW(Parser::GetSoundClipName(">>> sound:"), std::out_of_range);
    EXPECT_THROW(Parser::GetPropName(">>> show:"), std::out_of_range);
    EXPECT_THROW(Parser::GetSpeakerName(">>> hideactor:"), std::out_of_range);
    EXPECT_THROW(Parser::GetMinigameName(">>> playminigame:"), std::out_of_range);
    EXPECT_THROW(Parser::GetSceneDelay(">>> changescene:"), std::out_of_range);
    // The empty case leaves a trailing blank after the keyword, so token one exists but is empty
    // and the error is FormatError, not the std::out_of_range of a missing token. The whole token
    // must be an integer, which rules out "2x", and 99999999999 is beyond a 32-bit int.
    for (const std::string arg : {"one", "1.5", "", "2x", "99999999999"}) {
        SCOPED_TRACE("argument «" + arg + "»");
        EXPECT_THROW(Parser::GetSceneDelay(">>> changescene: " + arg), FormatError);
    }
}

TEST_F(ParserTest, PlayerMoodIsTheLastMoodTagTrimmed) {
    struct Case {
        std::vector<std::string> tags;
        std::string mood;
    };
    // A tag counts if it contains "mood: " in lower case with the blank, so "mood:happy" is passed
    // over and the earlier "sad" stands. The mood is the text between the first and second colon,
    // trimmed: "player mood: grumpy: really" gives "grumpy".
    const std::vector<Case> cases = {
        {{}, ""},
        {{"happy", "angry"}, ""},
        {{"mood: happy"}, "happy"},
        {{"mood: sad", "mood:happy"}, "sad"},
        {{"mood: sad", "mood: happy "}, "happy"},
        {{"mood: "}, ""},
        {{"neutral", "player mood: grumpy: really"}, "grumpy"},
        {{"Mood: happy"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("expected «" + c.mood + "»");
        EXPECT_EQ(Parser::GetPlayerMood(c.tags), c.mood);
    }
    EXPECT_EQ(Parser::ParseMood("mood: happy: x"), (std::vector<std::string>{"mood", " happy", " x"}));
}

}  // namespace
