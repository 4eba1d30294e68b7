/*
 * Sorts raw story text into a kind of line and splits it into speaker, speech, keyword and
 * argument, keeping no state between calls. Read does all of this at once and returns the result
 * as one StoryLine. The smaller directive checks and getters each parse the raw text again to
 * answer a single question. Both routes rely on ParseDirective for the tokens and VerbOf for the
 * meaning of the first one.
 */
#include "story/parser.h"

#include "data/enums.h"
#include "engine/log.h"
#include "story/errors.h"
#include "util/text.h"

#include <stdexcept>

namespace Larkspur::Utils {

namespace {

using Moonhollow::Data::DirectiveVerb;
using Moonhollow::Data::LineKind;
using Moonhollow::Data::StoryLine;

struct Keyword {
    // Matched whole and in lowercase, with the colon as part of the token: "sound" without its
    // colon is Unknown, and so is "showjournal:" with one.
    std::string_view token;
    DirectiveVerb verb;
};
// The directive keywords, as the first token of a directive spells them.
constexpr Keyword KEYWORDS[] = {
    {"changescene:", DirectiveVerb::ChangeScene}, {"showjournal", DirectiveVerb::ShowJournal},
    {"sound:", DirectiveVerb::PlaySound},         {"show:", DirectiveVerb::ShowProp},
    {"hide:", DirectiveVerb::HideProp},           {"showactor:", DirectiveVerb::ShowActor},
    {"hideactor:", DirectiveVerb::HideActor},     {"playminigame:", DirectiveVerb::PlayMinigame},
};

// Answers false only for another directive; text without the directive prefix raises in
// ParseDirective, and so do the checks and getters built on this.
bool KeywordIs(std::string_view line, DirectiveVerb verb) {
    return Parser::VerbOf(Parser::ParseDirective(line).at(0)) == verb;
}

// Takes the second token alone: after the prefix, "sound: bell loud" gives "bell".
std::string Argument(std::string_view line) {
    auto tokens = Parser::ParseDirective(line);
    if (tokens.size() < 2) throw std::out_of_range("Directive has no argument: '" + std::string(line) + "'");
    return tokens[1];
}

}  // namespace

StoryLine Parser::Read(std::string_view text, std::vector<std::string> tags) {
    StoryLine line;
    line.Text = std::string(text);
    line.Tags = std::move(tags);
    line.Speaker = Text::Trim(Speaker(text));
    line.Speech = Text::Trim(Speech(text));
    // Tested before the speaker, because directive keywords contain colons too and must not be
    // classed as someone speaking.
    if (IsDirective(text)) {
        line.Kind = LineKind::Directive;
        auto tokens = ParseDirective(text);
        line.Keyword = tokens.at(0);
        line.Verb = VerbOf(line.Keyword);
        // A missing argument doesn't raise here as it does in Argument; whoever carries out the
        // line has to look at HasArgument.
        line.HasArgument = tokens.size() > 1;
        if (line.HasArgument) line.Argument = tokens[1];
    } else if (text.empty()) {
        // Only text of length zero counts as empty. A line of spaces goes on to be classed by its
        // speaker.
        line.Kind = LineKind::Empty;
    } else if (IsQuiz(line.Speaker)) {
        line.Kind = LineKind::Quiz;
    } else {
        line.Kind = KindOfSpeaker(line.Speaker);
    }
    return line;
}

// Doesn't know about quizzes, so Read has to rule out the quiz speaker before calling this.
LineKind Parser::KindOfSpeaker(std::string_view speaker) {
    if (speaker.empty() || IsNarrator(speaker)) return LineKind::Narration;
    if (IsProtagonist(speaker)) return LineKind::PlayerSpeech;
    return LineKind::CharacterSpeech;
}

DirectiveVerb Parser::VerbOf(std::string_view keyword) {
    for (const auto& k : KEYWORDS)
        if (k.token == keyword) return k.verb;
    return DirectiveVerb::Unknown;
}

bool Parser::IsDirective(std::string_view line) { return line.starts_with(DIRECTIVE_PREFIX); }
bool Parser::IsQuiz(std::string_view speaker) { return speaker == QUIZ_SPEAKER; }
bool Parser::IsNarrator(std::string_view speaker) { return speaker == DEFAULT_NAME; }
bool Parser::IsProtagonist(std::string_view speaker) { return Moonhollow::Data::ParseProtagonist(speaker).has_value(); }

std::string Parser::Speaker(std::string_view line) { return Moonhollow::Data::SpeakerPart(line); }

std::string Parser::Speech(std::string_view line) { return Moonhollow::Data::SpeechPart(line); }

std::vector<std::string> Parser::ParseSpeech(std::string_view line) { return Text::Split(line, ':'); }

std::vector<std::string> Parser::ParseDirective(std::string_view line) {
    if (!IsDirective(line)) throw ArgumentError("Not a valid directive to parse", "line");
    // Lowercasing covers the argument as well: "PlayMinigame: Darts" becomes "playminigame:" and
    // "darts". Tokens part only at spaces, so "sound:bell" stays one token and its verb is
    // Unknown.
    return Text::Split(Text::ToLower(line.substr(DIRECTIVE_PREFIX.size())), ' ');
}

bool Parser::IsChangeSceneDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::ChangeScene); }
bool Parser::IsShowJournalDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::ShowJournal); }
bool Parser::IsPlaySoundDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::PlaySound); }
bool Parser::IsShowPropDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::ShowProp); }
bool Parser::IsHidePropDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::HideProp); }
bool Parser::IsShowActorDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::ShowActor); }
bool Parser::IsHideActorDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::HideActor); }
bool Parser::IsMinigameDirective(std::string_view line) { return KeywordIs(line, DirectiveVerb::PlayMinigame); }

int Parser::GetSceneDelay(std::string_view line) {
    // "changescene: 2" gives 2. Another directive gives 0, which the caller can't tell from a
    // written delay of 0.
    if (IsChangeSceneDirective(line)) return Text::ParseInt(Argument(line));
    engine::log::Error("Not a valid scene directive!");
    return 0;
}

std::string Parser::GetSoundClipName(std::string_view line) {
    if (IsPlaySoundDirective(line)) return Argument(line);
    // Unlike the getters around it, this one logs nothing for another directive, so it can be used
    // to probe a line.
    return "";
}

std::string Parser::GetPropName(std::string_view line) {
    if (IsHidePropDirective(line) || IsShowPropDirective(line)) return Argument(line);
    engine::log::Error("Not a valid prop directive!");
    return "";
}

std::string Parser::GetSpeakerName(std::string_view line) {
    // The name comes back in lowercase, whatever case the story wrote it in.
    if (IsHideActorDirective(line) || IsShowActorDirective(line)) return Argument(line);
    engine::log::Error("Not a valid show/hide actor directive!");
    return "";
}

std::string Parser::GetMinigameName(std::string_view line) {
    if (IsMinigameDirective(line)) return Argument(line);
    engine::log::Error("Not a valid minigame directive.");
    return "";
}

std::string Parser::GetPlayerMood(const std::vector<std::string>& tags) {
    return Moonhollow::Data::LineTags(tags).PlayerMood();
}

std::vector<std::string> Parser::ParseMood(std::string_view tag) { return Text::Split(tag, ':'); }

}  // namespace Larkspur::Utils
