/*
 * Loads a protagonist's story, subscribes to its variables and turns changes into updates of the
 * game state, published statuses or events for the journal, map, actors and music. LoadStory has
 * to come first, because the observers are attached to the story object it assigns. From then on
 * data flows outwards through the observers, while WriteBool and the setters above it send flags
 * the other way. The mirrored state belongs to the driver and may be absent, so observers that
 * touch it test for null first.
 */
#include "story/game_script.h"

#include "data/listings.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "events/audio_events.h"
#include "events/entity_events.h"
#include "map/map_events.h"
#include "events/ui_events.h"
#include "scenes/screen_openers.h"
#include "journal/journal_events.h"
#include "story/errors.h"
#include "story/game.h"
#include "util/text.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<GameScript>("GameScript")
                            .Property<TextAsset>(
                                "pimsyScript", [](const GameScript& s) { return s.pimsyScript; },
                                [](GameScript& s, TextAsset a) { s.pimsyScript = std::move(a); })
                            .Property<TextAsset>(
                                "ozenneScript", [](const GameScript& s) { return s.ozenneScript; },
                                [](GameScript& s, TextAsset a) { s.ozenneScript = std::move(a); });
}

using Events::AudioEvents;
using Events::JournalEvents;
using Events::UIEvents;

namespace {

// The number observers need an integer; the story keeps flags as booleans or integers.
int AsInteger(const std::string& name, const ink::Value& value) {
    // Flags declared as booleans or as integers both come out as an int, so callers can compare
    // with 0 either way. A text value raises, with the variable's name in the message.
    if (value.IsInt() || value.IsBool()) return value.AsInt();
    throw Utils::InvalidCastError("The story variable '" + name + "' must hold an integer, not '" + value.ToString() +
                                  "'");
}

// The state the observers mirror into; none before a story has begun.
State::GameState* MirroredState() { return Game::State(); }

}  // namespace

void GameScript::LoadStory(Data::Protagonist player) {
    // The old story goes before the new one is fetched, so a failure inside GetStory leaves none
    // loaded instead of the previous player's.
    SetStory(nullptr);
    auto fresh = GetStory(player);
    SetStory(std::move(fresh));
    // Registration can stop part way: a story without "day" throws at the fifth observer, when
    // four are already attached.
    try {
        ObserveVariables();
    } catch (...) {
        SetStory(nullptr);  // a half-observed story must not run
        throw;
    }
}

// The suffix is added before lowercasing, so "Anna" reads "annaevent". The story must declare
// these variables entirely in lowercase, unlike the reputation variables, whose names keep the
// case they are given.
int GameScript::GetEvent(const std::string& charName) const {
    return GetIntVar(Utils::Text::ToLower(charName + "Event"));
}

// False also stands for "no story loaded"; only the log tells the two apart.
bool GameScript::HasMet(const std::string& actorName) const {
    auto* s = story();
    if (!s) {
        engine::log::Error("A story is needed to check for variables (asked for 'Acquaintances').");
        return false;
    }
    return s->ListContains("Acquaintances", actorName);
}

bool GameScript::IsMapConfirmation() const {
    auto* s = story();
    // A missing story and an undeclared variable both end as an empty value here and raise the
    // same error. GameState::Import calls this method, so it raises in these cases too.
    auto value = s ? s->GetVariable("showMapConfirmation") : std::nullopt;
    if (!value) throw Utils::InvalidCastError("The story must declare 'showMapConfirmation' as a boolean");
    return AsInteger("showMapConfirmation", *value) != 0;
}

void GameScript::ShowSpeaker() { EntityEvents::ShowActor({GetSpeakerName(), GetSpeakerMood()}); }
void GameScript::HideSpeaker(const std::string& speakerName) { EntityEvents::HideActor(speakerName); }

// The hide event names whoever "speaker" holds at that moment. To take an actor off, the story has
// to clear the flag while "speaker" still names them.
void GameScript::ToggleNPC(bool visible) {
    if (visible)
        ShowSpeaker();
    else
        EntityEvents::HideActor(GetSpeakerName());
}

// Changes no flag: it sends the journal event that matches the flags as they stand. The plain
// journal wins if both flags are set.
void GameScript::ToggleJournal() {
    if (IsJournalOpen())
        JournalEvents::Show();
    else if (IsJournalDetailOpen())
        JournalEvents::Show(GetJournalDetailCharacter());
    else
        JournalEvents::Hide();
}

void GameScript::WriteBool(const char* varName, bool value) {
    auto* s = RequireStory("write a variable");
    if (!s) return;
    // Keep the kind the story declared: an integer flag stays an integer.
    auto current = s->GetVariable(varName);
    // With true, a flag now holding integer 0 becomes integer 1, and one holding false becomes
    // true. A variable with no current value is written as a boolean.
    s->SetVariable(varName, current && current->IsInt() ? ink::Value::Int(value ? 1 : 0) : ink::Value::Bool(value));
}

void GameScript::SetShowMapConfirmation() { WriteBool("showMapConfirmation", true); }
void GameScript::SetHideMap() { WriteBool("showMap", false); }
void GameScript::SetHideMapConfirmation() { WriteBool("showMapConfirmation", false); }

void GameScript::ObserveVariables() {
    auto* s = story();
    if (!s) {
        engine::log::Error("No story is loaded in the game script; can't observe its variables.");
        return;
    }
    using Member = void (GameScript::*)(const std::string&, const ink::Value&);
    const std::pair<const char*, Member> observers[] = {
        {"showMap", &GameScript::ObserveShowMap},
        {"showMapConfirmation", &GameScript::ObserveConfirmMap},
        {"currentRoom", &GameScript::ObserveCurrentRoom},
        {"time", &GameScript::ObserveTime},
        {"day", &GameScript::ObserveDay},
        {"showSpeaker", &GameScript::ObserveShowSpeaker},
        {"JournalOpen", &GameScript::ObserveJournalOpen},
        {"JournalDetailOpen", &GameScript::ObserveJournalDetailOpen},
        {"BackgroundMusicTrack", &GameScript::ObserveBackgroundMusic},
    };
    for (const auto& observer : observers) {
        auto member = observer.second;  // a plain copy: lambdas can't capture structured bindings everywhere yet
        // The callback keeps a bare pointer to this component, which must therefore stay alive for
        // as long as the story can call it.
        s->ObserveVariable(observer.first,
                           [this, member](const std::string& n, const ink::Value& v) { (this->*member)(n, v); });
    }
    ObserveSkills();
}

void GameScript::ObserveSkills() {
    auto* s = story();
    if (!s) return;
    for (auto attribute : Data::Attributes::GetAll()) {
        // The callback needs its own copy of the name, since it runs long after this loop has
        // ended.
        std::string name(Data::Name(attribute));
        s->ObserveVariable(name, [this, attribute, name](const std::string&, const ink::Value& v) {
            ObserveStat(attribute, name, v);
        });
    }
}

void GameScript::ObserveShowMap(const std::string& name, const ink::Value& value) {
    int flag = AsInteger(name, value);
    // The mirror is set before the status goes out. Clearing the flag gives Closed even if
    // Confirmation stood here.
    if (auto* state = MirroredState()) state->Map = flag != 0 ? MapStatus::Open : MapStatus::Closed;
    Game::PublishStatus();
}

void GameScript::ObserveConfirmMap(const std::string& name, const ink::Value& value) {
    if (AsInteger(name, value) != 0) {
        if (auto* state = MirroredState()) state->Map = MapStatus::Confirmation;
        Game::PublishStatus();
    } else {
        // This branch leaves the mirror's Map as it was and publishes no status.
        MapEvents::HideConfirmation();
    }
}

void GameScript::ObserveCurrentRoom(const std::string&, const ink::Value& value) {
    std::string room = value.ToString();
    // The display name comes from a second variable: the room "Bedroom" is looked up as
    // "BedroomName".
    if (auto* state = MirroredState()) state->CurrentScene.emplace(room, GetRoomDisplayName(room));
}

void GameScript::ObserveTime(const std::string&, const ink::Value& value) {
    // A name SetTime doesn't know keeps the last time, whereas building a new GameTime from it
    // would give Morning.
    if (auto* state = MirroredState()) state->Time.SetTime(value.ToString());
}

void GameScript::ObserveDay(const std::string& name, const ink::Value& value) {
    int day = AsInteger(name, value);
    if (auto* state = MirroredState()) state->Time.Day = day;
}

void GameScript::ObserveShowSpeaker(const std::string& name, const ink::Value& value) {
    ToggleNPC(AsInteger(name, value) != 0);
}

void GameScript::ObserveJournalOpen(const std::string& name, const ink::Value& value) {
    // Converted before anything is sent, so a value of the wrong kind raises with no status
    // published and no journal event.
    const int open = AsInteger(name, value);
    Game::PublishStatus();
    if (open != 0)
        JournalEvents::Show();
    else
        JournalEvents::Hide();
}

void GameScript::ObserveJournalDetailOpen(const std::string& name, const ink::Value& value) {
    // The character is read when the flag changes, so the story must set "JournalCharacter" before
    // "JournalDetailOpen".
    std::string character = GetJournalDetailCharacter();
    const int open = AsInteger(name, value);
    Game::PublishStatus();
    if (open != 0)
        JournalEvents::Show(character);
    else
        JournalEvents::Hide(character);
}

void GameScript::ObserveBackgroundMusic(const std::string&, const ink::Value&) {
    AudioEvents::PlayMusic(GetBackgroundMusic());
}

void GameScript::ObserveStat(Data::Attribute attribute, const std::string& name, const ink::Value& value) {
    int now = AsInteger(name, value);
    auto* state = MirroredState();
    if (!state) return;  // nothing to compare with before a story has begun
    // The change is worked out before the mirror is overwritten: from 2 to 5 reports 3, from 5 to
    // 4 reports -1. A stat missing from the map counts as 0, because the lookup inserts it.
    UIEvents::SkillUp(name, now - state->Stats[attribute]);
    state->Stats[attribute] = now;
}

}  // namespace Larkspur::Moonhollow
