#include "story/parser.h"

#include "data/enums.h"
#include "engine/log.h"
#include "story/errors.h"
#include "util/text.h"

#include <stdexcept>

namespace Larkspur::Utils {

namespace {

constexpr std::string_view SEPARATOR = ": ";

bool KeywordIs(std::string_view line, std::string_view keyword) {
    return Parser::ParseDirective(line).at(0) == keyword;
}

std::string Argument(std::string_view line) {
    auto tokens = Parser::ParseDirective(line);
    if (tokens.size() < 2) throw std::out_of_range("Directive has no argument: '" + std::string(line) + "'");
    return tokens[1];
}

}  // namespace

bool Parser::IsDirective(std::string_view line) { return line.starts_with(DIRECTIVE_PREFIX); }
bool Parser::IsQuiz(std::string_view speaker) { return speaker == QUIZ_SPEAKER; }
bool Parser::IsNarrator(std::string_view speaker) { return speaker == DEFAULT_NAME; }
bool Parser::IsProtagonist(std::string_view speaker) {
    return Moonhollow::Data::ParseProtagonist(speaker).has_value();
}

std::string Parser::Speaker(std::string_view line) {
    auto at = line.find(SEPARATOR);
    if (at == std::string_view::npos) return std::string(DEFAULT_NAME);
    return std::string(line.substr(0, at));
}

std::string Parser::Speech(std::string_view line) {
    auto at = line.find(SEPARATOR);
    if (at == std::string_view::npos) return std::string(line);
    return std::string(line.substr(at + 1));
}

std::vector<std::string> Parser::ParseSpeech(std::string_view line) { return Text::Split(line, ':'); }

std::vector<std::string> Parser::ParseDirective(std::string_view line) {
    if (!IsDirective(line)) throw ArgumentError("Not a valid directive to parse", "line");
    return Text::Split(Text::ToLower(line.substr(DIRECTIVE_PREFIX.size())), ' ');
}

bool Parser::IsChangeSceneDirective(std::string_view line) { return KeywordIs(line, "changescene:"); }
bool Parser::IsShowJournalDirective(std::string_view line) { return KeywordIs(line, "showjournal"); }
bool Parser::IsPlaySoundDirective(std::string_view line) { return KeywordIs(line, "sound:"); }
bool Parser::IsShowPropDirective(std::string_view line) { return KeywordIs(line, "show:"); }
bool Parser::IsHidePropDirective(std::string_view line) { return KeywordIs(line, "hide:"); }
bool Parser::IsShowActorDirective(std::string_view line) { return KeywordIs(line, "showactor:"); }
bool Parser::IsHideActorDirective(std::string_view line) { return KeywordIs(line, "hideactor:"); }
bool Parser::IsMinigameDirective(std::string_view line) { return KeywordIs(line, "playminigame:"); }

int Parser::GetSceneDelay(std::string_view line) {
    if (IsChangeSceneDirective(line)) return Text::ParseInt(Argument(line));
    engine::log::Error("Not a valid scene directive!");
    return 0;
}

std::string Parser::GetSoundClipName(std::string_view line) {
    if (IsPlaySoundDirective(line)) return Argument(line);
    return "";
}

std::string Parser::GetPropName(std::string_view line) {
    if (IsHidePropDirective(line) || IsShowPropDirective(line)) return Argument(line);
    engine::log::Error("Not a valid prop directive!");
    return "";
}

std::string Parser::GetSpeakerName(std::string_view line) {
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
    std::string mood;
    for (const auto& tag : tags) {
        if (tag.find("mood: ") == std::string::npos) continue;
        auto pieces = ParseMood(tag);
        if (pieces.size() < 2) continue;
        mood = Text::Trim(pieces[1]);
    }
    return mood;
}

std::vector<std::string> Parser::ParseMood(std::string_view tag) { return Text::Split(tag, ':'); }

}  // namespace Larkspur::Utils
