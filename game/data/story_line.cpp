/*
 * Splits a line into speaker and speech, and reads expressions and moods from its tags.
 * StoryLine's methods choose the tag rule by Kind and leave the reading to LineTags, so Kind and
 * Tags must be filled in first.
 */
#include "data/story_line.h"

#include "util/text.h"

#include <stdexcept>

namespace Larkspur::Moonhollow::Data {

namespace Text = Utils::Text;

namespace {
constexpr std::string_view SEPARATOR = ": ";
constexpr std::string_view NARRATOR = "Narrator";
}  // namespace

std::string SpeakerPart(std::string_view line) {
    auto at = line.find(SEPARATOR);
    if (at == std::string_view::npos) return std::string(NARRATOR);
    return std::string(line.substr(0, at));
}

std::string SpeechPart(std::string_view line) {
    auto at = line.find(SEPARATOR);
    if (at == std::string_view::npos) return std::string(line);
    // Skips the colon only: "Ozenne: Hi" splits at 6 and gives " Hi".
    return std::string(line.substr(at + 1));
}

std::string LineTags::SpeakerExpression() const { return empty() ? std::string(NEUTRAL) : front(); }

std::string LineTags::ListenerExpression() const { return size() < 2 ? std::string(NEUTRAL) : (*this)[1]; }

std::string LineTags::PlayerMood() const {
    std::string mood;
    for (const auto& tag : *this) {
        // There is no early exit, so a later mood tag replaces an earlier one. "mood: shy" splits
        // into "mood" and " shy", and trimming leaves "shy".
        if (tag.find(MOOD_MARK) == std::string::npos) continue;
        auto pieces = Text::Split(tag, ':');
        if (pieces.size() < 2) continue;
        mood = Text::Trim(pieces[1]);
    }
    return mood;
}

const std::string& StoryLine::RequireArgument() const {
    if (!HasArgument) throw std::out_of_range("Directive has no argument: '" + Text + "'");
    return Argument;
}

std::string StoryLine::SpeakerExpression() const {
    return Kind == LineKind::CharacterSpeech ? Tags.SpeakerExpression() : std::string();
}

std::string StoryLine::ListenerExpression() const {
    return Kind == LineKind::PlayerSpeech ? Tags.ListenerExpression() : std::string();
}

std::string StoryLine::PlayerMood() const {
    // Without tags a player's line gives "neutral", any other line "".
    return Kind == LineKind::PlayerSpeech ? Tags.SpeakerExpression() : Tags.PlayerMood();
}

}  // namespace Larkspur::Moonhollow::Data
