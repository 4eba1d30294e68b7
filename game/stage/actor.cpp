/*
 * Shows and hides the characters of a scene and sets their expressions. Spoken lines reach each
 * Actor directly through the conversation events, while the story's show and hide commands go to
 * Actors, which finds the figure by its character's name. TalkerGroupView picks a portrait by its
 * object's name instead. These paths meet in Actor::Show, which switches the drawers on and passes
 * the mood to the animator or, without one, to a picture.
 */
#include "stage/actor.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "events/conversation_events.h"
#include "events/entity_events.h"
#include "events/talker_events.h"
#include "scenes/scene_controller.h"
#include "util/text.h"
#include "views/speech_views.h"

namespace Larkspur::Moonhollow {

using Events::ConversationEvents;
using Events::TalkerEvents;
using SceneControl::SceneController;

namespace {

// The picture drawers of an object: its sprite, or its interface image.
engine::Component* DrawerOf(const engine::GameObject& object) {
    // The sprite wins when an object has both.
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return sprite;
    return object.GetComponent<engine::Image>();
}

// The sprites of an object and its children; interface images below it (its
// speech bubble) belong to their views.
void CollectSprites(const engine::GameObject& object, std::vector<engine::Handle<engine::Component>>& out) {
    // The object's own sprite is collected too, so it may be held both here and in sr_; switching
    // it twice to the same state does no harm.
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) out.emplace_back(sprite);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectSprites(object.Child(i), out);
}

void Switch(const engine::Handle<engine::Component>& drawer, bool on) {
    if (drawer) drawer->SetEnabled(on);
}

}  // namespace

// --- Actor -------------------------------------------------------------------------

void Actor::OnCreate() { TakeDrawers(); }

// OnCreate, Show and Hide all call this, so whichever comes first fills the handles. The flag
// keeps a later call from adding the same sprites to childSprites_ again; it also means sprites
// added to the object afterwards are not picked up.
void Actor::TakeDrawers() {
    if (drawersTaken_) return;
    drawersTaken_ = true;
    animator_ = GetComponent<engine::Animator>();
    sr_ = DrawerOf(Object());
    CollectSprites(Object(), childSprites_);
}

Actor::Actor() {
    Subscribe(ConversationEvents::OnNPCSpeech, this, &Actor::ShowNPCSpeaker);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &Actor::ShowNPCListener);
}

const std::string& Actor::CharName() const {
    // A static empty string gives the returned reference something that outlives the call when
    // there is no character.
    static const std::string NONE;
    return Character ? Character->charName : NONE;
}

// Only the actor's own drawer counts, so a figure whose pictures are all on child objects reports
// false even while they are visible.
bool Actor::IsShown() const { return sr_ && sr_->Enabled(); }

void Actor::Show(const std::string& mood) {
    TakeDrawers();
    mood_ = mood;
    Switch(sr_, true);
    for (const auto& drawer : childSprites_) Switch(drawer, true);
    // Triggers and picture names use the lower case form, while mood_ keeps the spelling given:
    // "Happy" is remembered as is and sent on as "happy".
    const std::string trigger = Utils::Text::ToLower(mood);
    if (animator_)
        animator_->SetTrigger(trigger);
    else if (!expressionPictures.empty())
        SetPicture(trigger);
}

void Actor::Hide() {
    TakeDrawers();
    Switch(sr_, false);
    for (const auto& drawer : childSprites_) Switch(drawer, false);
}

void Actor::Toggle(bool show, const std::string& mood) {
    if (show)
        Show(mood);
    else
        Hide();
}

// A mood without a picture keeps the one shown, as a trigger without a transition does.
void Actor::SetPicture(const std::string& moodLower) {
    std::string path = expressionPictures;
    // Only the first "{0}" is replaced: "Characters/Pimsy/{0}" with "happy" becomes
    // "Characters/Pimsy/happy". A path without the mark is used unchanged for every mood.
    if (auto at = path.find("{0}"); at != std::string::npos) path.replace(at, 3, moodLower);
    if (!GetRuntime().GetAssets().Resolve(path)) return;
    // sr_ is held as a plain component, so the cast finds which of the two kinds it is; an empty
    // handle matches neither and nothing is set.
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(sr_.Get()))
        sprite->SetSprite(path);
    else if (auto* image = dynamic_cast<engine::Image*>(sr_.Get()))
        image->SetSprite(path);
}

void Actor::ShowNPCSpeaker(const std::string& line, const std::string& speakerName, const Tags& tags) {
    // The event goes to every actor, so each one drops lines that aren't its own. The name must
    // match exactly, case included, and an actor without a bubble doesn't change expression here
    // either.
    if (!Speech || !Character || speakerName != Character->charName) return;
    Speech->Show(line);
    Show(tags.SpeakerExpression());
}

// Only characters react to the player's lines: a portrait without a character
// keeps the mood the player's bubble gave it.
void Actor::ShowNPCListener(const std::string&, const std::string&, const Tags& tags) {
    // Show would switch the drawers on, so without the IsShown test a line from the player would
    // bring hidden characters on stage.
    if (!Character || !IsShown()) return;
    Show(tags.ListenerExpression());
}

// --- Actors ------------------------------------------------------------------------

void Actors::OnCreate() {
    actors_.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        auto& child = Object().Child(i);
        // The list is built only here, so a child that is inactive at this moment stays out of it
        // even if it is activated later.
        if (!child.ActiveSelf()) continue;
        if (auto* actor = child.GetComponent<Actor>()) actors_.emplace_back(actor);
    }
}

// Every scene begins with an empty stage.
void Actors::OnStart() { HideAll(); }

Actors::Actors() {
    Subscribe(EntityEvents::OnShowActor, this, &Actors::ShowArgs);
    Subscribe(EntityEvents::OnHideActor, this, &Actors::HideOne);
    Subscribe(EntityEvents::OnHideAllActors, this, &Actors::HideAll);
    Subscribe(SceneController::BeforeSceneLoad, this, &Actors::HideAll);
}

void Actors::Show(const std::vector<std::string>& args) {
    if (args.empty()) {
        engine::log::Warning("An actor was asked to show without a name");
        return;
    }
    // {"Pimsy", "Happy"} shows Pimsy as Happy, {"Pimsy"} alone as Neutral; entries after the
    // second are ignored.
    Toggle(args[0], true, args.size() > 1 ? args[1] : std::string("Neutral"));
}

void Actors::Hide(const std::string& actorName) { Toggle(actorName, false, std::string()); }

void Actors::HideAll() {
    for (const auto& actor : actors_)
        if (actor) actor->Hide();
}

void Actors::Show(const std::string& actorName, float) { Toggle(actorName, true, "Neutral"); }

void Actors::Toggle(const std::string& actorName, bool isShow, const std::string& mood) {
    const std::string wanted = Utils::Text::ToLower(actorName);
    // Names are compared without regard to case, and the loop goes on after a match, so every
    // actor playing that character is switched.
    for (const auto& actor : actors_) {
        if (!actor) continue;
        if (!actor->Character) {
            engine::log::Error("No Character attached to {}", actorName);
            continue;
        }
        if (Utils::Text::ToLower(actor->Character->charName) == wanted) actor->Toggle(isShow, mood);
    }
}

// --- TalkerGroupView -------------------------------------------------------------

void TalkerGroupView::OnStart() { Hide(); }

TalkerGroupView::TalkerGroupView() {
    Subscribe(TalkerEvents::OnTalkerShow, this, &TalkerGroupView::Show);
    Subscribe(TalkerEvents::OnTalkerHide, this, &TalkerGroupView::Hide);
    Subscribe(SceneController::BeforeSceneUnload, this, &TalkerGroupView::Hide);
}

void TalkerGroupView::Show(const std::string& characterName, const std::string& mood) {
    for (const auto& talker : talkers) {
        if (!talker) continue;
        // At most the portraits with this exact object name stay active; a name that fits none of
        // them leaves the whole group inactive.
        if (talker->Object().Name() == characterName) {
            talker->Object().SetActive(true);
            talker->Show(mood);
        } else {
            talker->Object().SetActive(false);
        }
    }
}

void TalkerGroupView::Hide() {
    for (const auto& talker : talkers) {
        if (!talker) continue;
        talker->Object().SetActive(false);
        talker->Hide();
    }
}

// --- scene fields ------------------------------------------------------------------

namespace {

// "Character": the charName of a registry record; an unknown name leaves the
// actor without a character (the registry logs it).
template <class T>
void ActorFields(engine::ComponentTypeBuilder<T> builder) {
    // For TalkerView, &T::Speech still has the type of a member of Actor, so the casts turn it
    // into a member of T, as the builder for T is given.
    builder
        .template Property<std::string>(
            "Character", [](const T& a) { return a.CharName(); },
            [](T& a, std::string name) {
                // Clearing first means an empty or unknown name removes an earlier character
                // instead of keeping it. The record is copied into the actor.
                a.Character.reset();
                if (name.empty()) return;
                if (const auto* c = Data::CharacterRegistry::GetCharacter(name)) a.Character = *c;
            })
        .template Field<engine::Handle<NPCSpeechView>>("Speech",
                                                       static_cast<engine::Handle<NPCSpeechView> T::*>(&T::Speech))
        .template Field<std::string>("expressionPictures", static_cast<std::string T::*>(&T::expressionPictures));
}

// Initialising this constant runs the lambda, which registers all four components before the scene
// fields can be read by name.
const bool REGISTERED = [] {
    ActorFields(engine::RegisterComponent<Actor>("Actor"));
    ActorFields(engine::RegisterComponent<TalkerView>("TalkerView"));
    engine::RegisterComponent<Actors>("Actors");
    engine::RegisterComponent<TalkerGroupView>("TalkerGroupView").Field("talkers", &TalkerGroupView::talkers);
    return true;
}();

}  // namespace

}  // namespace Larkspur::Moonhollow
