#pragma once
// How a story line is written: directives, speaker and speech, the narrator,
// the quiz prompt, the protagonists, and the player's mood in the tags.
// Static operations only; each looks at the text it is given and nothing else.
// Read classifies a line once into a StoryLine; the other operations are
// readings of the same rules for callers that hold only the text.
#include "data/story_line.h"

#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::Utils {

class Parser {
public:
    Parser() = delete;

    static constexpr std::string_view DEFAULT_NAME = "Narrator";
    static constexpr std::string_view QUIZ_SPEAKER = "Quiz";
    static constexpr std::string_view DIRECTIVE_PREFIX = ">>> ";

    // The whole reading of one line: kind, speaker and speech (trimmed), a
    // directive's verb and argument, and the tags. Never raises; a directive's
    // missing or malformed argument is an error only where it is used.
    static Moonhollow::Data::StoryLine Read(std::string_view line, std::vector<std::string> tags = {});
    // The verb a directive keyword token (lower case, colon included) stands for.
    static Moonhollow::Data::DirectiveVerb VerbOf(std::string_view keyword);

    // The kind of a spoken line by its (trimmed) speaker: none or the narrator
    // narrates, a protagonist's name is the player, anyone else is a character.
    static Moonhollow::Data::LineKind KindOfSpeaker(std::string_view speaker);

    static bool IsDirective(std::string_view line);
    static bool IsQuiz(std::string_view speaker);
    static bool IsNarrator(std::string_view speaker);
    static bool IsProtagonist(std::string_view speaker);

    // Untrimmed parts around the first ": "; the speech keeps the blank after the colon.
    static std::string Speaker(std::string_view line);
    static std::string Speech(std::string_view line);
    static std::vector<std::string> ParseSpeech(std::string_view line);

    // Lower-cased tokens after the prefix, split at every blank (empty tokens kept).
    // Raises ArgumentError when the line is not a directive.
    static std::vector<std::string> ParseDirective(std::string_view line);

    static bool IsChangeSceneDirective(std::string_view line);
    static bool IsShowJournalDirective(std::string_view line);
    static bool IsPlaySoundDirective(std::string_view line);
    static bool IsShowPropDirective(std::string_view line);
    static bool IsHidePropDirective(std::string_view line);
    static bool IsShowActorDirective(std::string_view line);
    static bool IsHideActorDirective(std::string_view line);
    static bool IsMinigameDirective(std::string_view line);

    // Argument accessors. A directive of the right kind without an argument raises
    // std::out_of_range; a non-numeric scene delay raises FormatError.
    static int GetSceneDelay(std::string_view line);
    static std::string GetSoundClipName(std::string_view line);
    static std::string GetPropName(std::string_view line);
    static std::string GetSpeakerName(std::string_view line);
    static std::string GetMinigameName(std::string_view line);

    static std::string GetPlayerMood(const std::vector<std::string>& tags);
    static std::vector<std::string> ParseMood(std::string_view tag);
};

}  // namespace Larkspur::Utils
