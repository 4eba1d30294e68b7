#pragma once
// The game's view of the story's variables: one typed reader per variable, the
// map flag writers, and the observers that keep the game state and the screens
// in step with the story.
#include "data/enums.h"
#include "story/script.h"

#include <string>

namespace Larkspur::Moonhollow {

class GameScript : public Script {
public:
    // Loads `player`'s story and registers the observers on it. A story that lacks
    // an observed variable fails to load (ink::StoryError), and so does a broken
    // asset (ink::LoadError); either way no story is left loaded.
    void LoadStory(Data::Protagonist player);
    bool IsLoaded() const { return isAssigned(); }

    std::string currentSceneName() const { return GetVar("currentRoom"); }
    std::string currentPlayer() const { return GetVar("PLAYER"); }
    std::string Time() const { return GetVar("time"); }
    int GetDay() const { return GetIntVar("day"); }
    bool IsBedroom() const { return currentSceneName() == "Bedroom"; }
    std::string GetRoomDisplayName(const std::string& roomName) const { return GetVar(roomName + "Name"); }
    std::string GetPlayerBio(const std::string& playerName) const { return GetVar(playerName + "Description"); }
    std::string GetActorMetadata(const std::string& actorName, const std::string& fieldName) const {
        return GetVar(actorName + fieldName);
    }
    int GetEvent(const std::string& charName) const;
    bool HasMet(const std::string& actorName) const;
    int GetReputation(const std::string& actorName) const { return GetIntVar(actorName + "Reputation"); }
    int GetStat(Data::Attribute stat) const { return GetIntVar(std::string(Data::Name(stat))); }
    bool IsJournalOpen() const { return GetIntVar("JournalOpen") == 1; }
    bool IsJournalDetailOpen() const { return GetIntVar("JournalDetailOpen") == 1; }
    std::string GetJournalDetailCharacter() const { return GetVar("JournalCharacter"); }
    bool IsNPCSpeaking() const { return GetIntVar("showSpeaker") != 0; }
    std::string GetSpeakerName() const { return GetVar("speaker"); }
    std::string GetSpeakerMood() const { return GetVar("speakerMood"); }
    std::string GetBackgroundMusic() const { return GetVar("BackgroundMusicTrack"); }
    bool IsMap() const { return GetIntVar("showMap") != 0; }
    // The raw value, which must be a boolean or an integer: anything else raises.
    bool IsMapConfirmation() const;

    void ShowSpeaker();
    void HideSpeaker(const std::string& speakerName);
    void ToggleNPC(bool visible);
    void ToggleNPC() { ToggleNPC(IsNPCSpeaking()); }
    void ToggleJournal();

    void SetShowMapConfirmation();
    void SetHideMap();
    void SetHideMapConfirmation();

    void ObserveVariables();
    void ObserveSkills();

    // Observers: the variable's name and its new value.
    void ObserveShowMap(const std::string& name, const ink::Value& value);
    void ObserveConfirmMap(const std::string& name, const ink::Value& value);
    void ObserveCurrentRoom(const std::string& name, const ink::Value& value);
    void ObserveTime(const std::string& name, const ink::Value& value);
    void ObserveDay(const std::string& name, const ink::Value& value);
    void ObserveShowSpeaker(const std::string& name, const ink::Value& value);
    void ObserveJournalOpen(const std::string& name, const ink::Value& value);
    void ObserveJournalDetailOpen(const std::string& name, const ink::Value& value);
    void ObserveBackgroundMusic(const std::string& name, const ink::Value& value);
    void ObserveStat(Data::Attribute attribute, const std::string& name, const ink::Value& value);

private:
    void WriteBool(const char* varName, bool value);
};

}  // namespace Larkspur::Moonhollow
