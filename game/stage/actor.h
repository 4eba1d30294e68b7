#pragma once
// Characters on stage. An Actor is one character's figure (or a protagonist's
// portrait, as a TalkerView): shown and hidden by the story through Actors, it
// changes expression with the mood tags of the lines, and shows its own lines
// in its own speech bubble.
#include "data/story_line.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"
#include "journal/character.h"

#include <optional>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow {

class NPCSpeechView;

class Actor : public engine::Component {
public:
    Actor();
    using Tags = Data::LineTags;

    std::optional<Data::Character> Character;  // the character this actor plays
    engine::Handle<NPCSpeechView> Speech;      // its own bubble; may be none
    // For figures without an animator (interface portraits): the picture of a
    // mood, "{0}" standing for the mood in lower case ("Characters/Pimsy/{0}").
    std::string expressionPictures;

    void Toggle(bool show, const std::string& mood);
    void Show(const std::string& mood);
    void Hide();
    void ShowNPCSpeaker(const std::string& line, const std::string& speakerName, const Tags& tags);
    void ShowNPCListener(const std::string& speakerName, const std::string& speech, const Tags& tags);

    // Its own picture is switched on: the actor is on stage.
    bool IsShown() const;
    const std::string& CharName() const;
    // The expression it was last shown with.
    const std::string& Mood() const { return mood_; }

protected:
    void OnCreate() override;

private:
    void TakeDrawers();
    void SetPicture(const std::string& moodLower);

    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::Component> sr_;  // SpriteRenderer, or an interface Image
    std::vector<engine::Handle<engine::Component>> childSprites_;
    bool drawersTaken_ = false;
    std::string mood_;
};

// The actors of a scene: its object's active children with an Actor.
class Actors : public engine::Component {
public:
    Actors();
    void Show(const std::vector<std::string>& args);
    void Hide(const std::string& actorName);
    void HideAll();
    void Show(const std::string& actorName, float fade);
    void Toggle(const std::string& actorName, bool isShow, const std::string& mood);

    const std::vector<engine::Handle<Actor>>& actors() const { return actors_; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowArgs(const std::vector<std::string>& args) { Show(args); }
    void HideOne(const std::string& actorName) { Hide(actorName); }

    std::vector<engine::Handle<Actor>> actors_;
};

// A protagonist's portrait beside the player's bubble; its object's name is the
// protagonist it answers to.
class TalkerView : public Actor {};

class TalkerGroupView : public engine::Component {
public:
    TalkerGroupView();
    std::vector<engine::Handle<TalkerView>> talkers;

    void Show(const std::string& characterName, const std::string& mood);
    void Hide();

protected:
    void OnStart() override;
};

}  // namespace Larkspur::Moonhollow
