#pragma once
// The journal's pages: the character sheet, the student and teacher indexes,
// the notes page and one page per character, with their bookmarks and Back.
//
// Opened by the player (the story paused) a page lies above the conversation,
// shows its buttons and takes input; opened by the story through its
// variables it lies below the conversation, without buttons, and takes none.
#include "data/enums.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "journal/character.h"
#include "journal/index_entry.h"
#include "views/view.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Canvas;
class EventSystem;
class Image;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow {

class HandbookView : public View {
public:
    // The page's navigation: bookmarks and Back.
    engine::Handle<View> buttons;
    // The page's keyboard focus; switched off while the page lies below, so
    // the conversation keeps the keys.
    engine::Handle<engine::EventSystem> eventSystem;
    engine::Handle<engine::Canvas> canvas;

    void Setup(bool aboveConversation);
    void SetupAboveConversation();
    void SetupBelowConversation();

protected:
    void OnStart() override;
    virtual void StartPage();
};

class NPCIndexView : public HandbookView {
public:
    // The page's fixed entry slots, in display order.
    std::vector<engine::Handle<CharacterEntry>> entries;

    virtual void ShowIndex(bool interactable);
    void ShowIndexFromUI();
    void ShowIndexFromCutscene();
    void DisplayCharacters(const std::vector<Data::Character>& characters, bool interactable);
    // Closes the journal: sidebar and skip button back, story unpaused.
    void Hide() override;

protected:
    void StartPage() override;
};

namespace Handbook {

class StudentIndex : public NPCIndexView {
public:
    static std::vector<Data::Character> Characters() { return Data::CharacterRegistry::GetClassmates(); }
    void ShowIndex(bool interactable) override;
};

class TeacherIndex : public NPCIndexView {
public:
    static std::vector<Data::Character> Characters() { return Data::CharacterRegistry::GetTeachers(); }
    void ShowIndex(bool interactable) override;
};

// A character's own page: description, quote and comment lines, all read
// from the story's "{charName}{field}" variables.
class CharacterView : public HandbookView {
public:
    engine::Handle<engine::Text> bio;
    engine::Handle<engine::Text> quote;
    std::vector<engine::Handle<engine::Text>> comments;
    std::string character;  // the charName of this page
    // Optional: the character's picture by mood word, reputation row and label.
    engine::Handle<Moonhollow::Portrait> portrait;
    engine::Handle<Moonhollow::Reputation> reputation;
    engine::Handle<engine::Text> label;

    void InitFields();
    std::string GetActorText(const std::string& fieldName) const;

protected:
    void StartPage() override;
};

class CharacterStat : public engine::Component {
public:
    engine::Handle<engine::Text> StatName;
    engine::Handle<engine::Text> StatValue;
    void Initialize(const std::string& statName, int statValue);
};

// The six stats and "Respect", one row each, copied from a sample row.
class CharacterStatList : public engine::Component {
public:
    engine::Handle<engine::GameObject> SampleStat;

    void Refresh();
    void Clear();
    void Display();
    // (name, value) of every row, in order.
    static std::vector<std::pair<std::string, int>> StatValues();
    std::vector<CharacterStat*> GetStats();
    CharacterStat* CreateCharacterStat(const std::string& statName, int statValue);
    const std::vector<CharacterStat*>& Rows() const { return list_; }

private:
    std::vector<CharacterStat*> list_;
};

class CharacterSheetView : public View {
public:
    engine::Handle<CharacterStatList> stats;

    void Refresh();
    // Closes the journal: sidebar and skip button back, story unpaused.
    void Hide() override;

protected:
    void OnStart() override;
};

// Opens one journal section in place of every open page.
class JournalBookmark : public engine::Component {
public:
    JournalSections JournalSection = JournalSections::CharacterSheet;
    void OnClick();

protected:
    void OnCreate() override;
};

// Closes the journal and lets the story go on; Escape does the same while
// the button takes input.
class Back : public engine::Component {
public:
    void OnClick();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

// The notes section: where and when the player is, and whom they have met.
class NotesView : public HandbookView {
public:
    engine::Handle<engine::Text> today;
    engine::Handle<engine::Text> place;
    engine::Handle<engine::Text> met;

protected:
    void StartPage() override;
};

// The player's own card on the character sheet: picture, name and description.
class PlayerCard : public engine::Component {
public:
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Text> bio;

protected:
    void OnStart() override;
};

class CharacterDetailPortrait : public View {
public:
    std::string Character;  // the charName whose picture this is
};

class PortraitGroup : public engine::Component {
public:
    std::vector<engine::Handle<CharacterDetailPortrait>> portraits;
    void ShowImmediate(const std::string& actorName);
};

}  // namespace Handbook
}  // namespace Larkspur::Moonhollow
