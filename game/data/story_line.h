#pragma once
// One story line as the game reads it: classified once when the driver steps the
// story, then handed on whole. The tag conventions are read here and nowhere else:
// the first tag of a line is the speaker's expression (the player's mood on a
// player's line), the second tag of a player's line is the listener's expression,
// and a "mood: " tag gives the player's mood on anyone else's line.
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::Moonhollow::Data {

// The tags the story attaches to a line. Still a list of strings for code that
// walks them; the readings below are what the tags mean.
class LineTags : public std::vector<std::string> {
public:
    static constexpr std::string_view NEUTRAL = "neutral";
    static constexpr std::string_view MOOD_MARK = "mood: ";

    LineTags() = default;
    LineTags(std::vector<std::string> tags) : std::vector<std::string>(std::move(tags)) {}
    LineTags(std::initializer_list<std::string> tags) : std::vector<std::string>(tags) {}

    // First tag, or "neutral": the expression of whoever speaks the line.
    std::string SpeakerExpression() const;
    // Second tag, or "neutral": the expression of the character a player's line is said to.
    std::string ListenerExpression() const;
    // The value of the last tag holding "mood: ", trimmed; "" without one.
    std::string PlayerMood() const;
};

enum class LineKind { Empty, Directive, Quiz, Narration, PlayerSpeech, CharacterSpeech };

// What a directive asks for; Unknown for a keyword nothing carries out.
enum class DirectiveVerb {
    Unknown,
    ChangeScene,
    ShowJournal,
    PlaySound,
    ShowProp,
    HideProp,
    ShowActor,
    HideActor,
    PlayMinigame
};

// The parts of a line around its first ": ", untrimmed; the speech keeps the blank
// after the colon. Without a separator the speaker is "Narrator" and the speech is
// the whole line.
std::string SpeakerPart(std::string_view line);
std::string SpeechPart(std::string_view line);

struct StoryLine {
    LineKind Kind = LineKind::Empty;
    std::string Text;     // the line as the story script handed it out (trimmed)
    std::string Speaker;  // the speaker part, trimmed ("Narrator" without one)
    std::string Speech;   // the speech part, trimmed (the whole line without a speaker)
    // Directives only: the verb, its keyword token and its first argument, lower-cased.
    DirectiveVerb Verb = DirectiveVerb::Unknown;
    std::string Keyword;
    bool HasArgument = false;
    std::string Argument;
    LineTags Tags;

    bool IsDirective() const { return Kind == LineKind::Directive; }
    bool IsSpoken() const {
        return Kind == LineKind::Narration || Kind == LineKind::PlayerSpeech || Kind == LineKind::CharacterSpeech;
    }
    // The argument of a directive that needs one; std::out_of_range when it has none.
    const std::string& RequireArgument() const;

    // The speaking character's expression on a character's line ("" on other lines).
    std::string SpeakerExpression() const;
    // The listening character's expression on a player's line ("" on other lines).
    std::string ListenerExpression() const;
    // The player's mood: the first tag of the player's own line, else the "mood: " tag.
    std::string PlayerMood() const;
};

}  // namespace Larkspur::Moonhollow::Data
