#pragma once
// Lines, choices and quizzes on their way from the story driver to the views.
#include "data/story_line.h"
#include "engine/event.h"

#include <string>
#include <vector>

namespace ink {
struct Choice;
}
namespace Larkspur::Moonhollow {
class NPCSpeechView;
}

namespace Larkspur::Events {

class ConversationEvents {
public:
    ConversationEvents() = delete;

    // A line's tags with their readings (speaker's and listener's expression, player's mood).
    using Tags = Moonhollow::Data::LineTags;
    using Choices = std::vector<ink::Choice>;

    using onNarratorEvent = void(const std::string& line, const Tags& tags);
    // The two strings mean speaker and line for player speech, line and speaker for NPC speech.
    using onSpeakEvent = void(const std::string& first, const std::string& second, const Tags& tags);
    using onInterruptEvent = void(const std::string& line);
    using showChoicesEvent = void(const Choices& choices);
    using showQuizEvent = void(const std::string& line, const Choices& choices);
    // The bubble of the character speaking now, or none when it was hidden.
    using viewEvent = void(Moonhollow::NPCSpeechView* view);

    static inline engine::OwnedEvent<ConversationEvents> OnContinue;
    static inline engine::OwnedEvent<ConversationEvents, const std::string&, const Tags&> OnNarratorSpeech;
    static inline engine::OwnedEvent<ConversationEvents, const std::string&, const std::string&, const Tags&>
        OnPlayerSpeech;
    static inline engine::OwnedEvent<ConversationEvents, const std::string&, const std::string&, const Tags&>
        OnNPCSpeech;
    static inline engine::OwnedEvent<ConversationEvents, const std::string&> OnInterrupt;
    static inline engine::OwnedEvent<ConversationEvents, const Choices&> OnShowChoices;
    static inline engine::OwnedEvent<ConversationEvents, const std::string&, const Choices&> OnShowQuiz;
    static inline engine::OwnedEvent<ConversationEvents, Moonhollow::NPCSpeechView*> OnSetNPCSpeech;

    static void Continue() { OnContinue.Raise(); }
    static void NarratorSpeech(const std::string& line, const Tags& tags) { OnNarratorSpeech.Raise(line, tags); }
    static void PlayerSpeech(const std::string& speaker, const std::string& line, const Tags& tags) {
        OnPlayerSpeech.Raise(speaker, line, tags);
    }
    // Line first, speaker second, passed on in that order.
    static void NPCSpeech(const std::string& line, const std::string& speaker, const Tags& tags) {
        OnNPCSpeech.Raise(line, speaker, tags);
    }
    static void Interrupt(const std::string& line) { OnInterrupt.Raise(line); }
    static void ShowChoices(const Choices& choices) { OnShowChoices.Raise(choices); }
    static void ShowQuiz(const std::string& line, const Choices& choices) { OnShowQuiz.Raise(line, choices); }
    static void SetNPCSpeechView(Moonhollow::NPCSpeechView* view) { OnSetNPCSpeech.Raise(view); }
};

}  // namespace Larkspur::Events
