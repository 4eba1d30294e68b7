/*
 * Fills and layers the journal's pages and carries their button presses back to the story. When a
 * page starts, it finds its canvas, writes its text from the character registry, the published
 * status or the running game, and then uses the story's paused flag to choose its place above or
 * below the conversation. The character sheet builds its rows by copying a sample. Pages never
 * call each other: opening, closing and unpausing go out as journal, UI and story events. The page
 * components are registered with the engine under fixed names before any of this runs.
 */
#include "journal/handbook.h"

#include "data/listings.h"
#include "engine/assets.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/story_status.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "journal/journal_events.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

using Events::AudioEvents;
using Events::JournalEvents;
using Events::MenuEvents;
using Events::StoryEvents;
using Events::UIEvents;

namespace {

// Binds the fields every HandbookView page shares and returns the builder, so a caller can chain
// its own fields. The members are inherited, so &T::buttons has the type of a HandbookView member;
// the casts turn it into a member of T, the class being registered.
template <class T>
auto RegisterHandbook(const char* name) {
    return engine::RegisterComponent<T>(name)
        .Field("buttons", static_cast<engine::Handle<View> T::*>(&T::buttons))
        .Field("eventSystem", static_cast<engine::Handle<engine::EventSystem> T::*>(&T::eventSystem));
}
template <class T>
void RegisterIndex(const char* name) {
    RegisterHandbook<T>(name).Field("entries",
                                    static_cast<std::vector<engine::Handle<CharacterEntry>> T::*>(&T::entries));
}
// The comma expression runs all four registrations while the program's static data is set up.
// RegisterIndex returns nothing, so the closing true supplies a value to initialise the constant
// with.
const bool PAGES = (RegisterHandbook<HandbookView>("HandbookView"), RegisterIndex<NPCIndexView>("NPCIndexView"),
                    RegisterIndex<Handbook::StudentIndex>("StudentIndex"),
                    RegisterIndex<Handbook::TeacherIndex>("TeacherIndex"), true);
const auto NOTES = RegisterHandbook<Handbook::NotesView>("NotesView")
                       .Field("today", &Handbook::NotesView::today)
                       .Field("place", &Handbook::NotesView::place)
                       .Field("met", &Handbook::NotesView::met);
const auto PLAYER_CARD = engine::RegisterComponent<Handbook::PlayerCard>("PlayerCard")
                             .Field("picture", &Handbook::PlayerCard::picture)
                             .Field("playerName", &Handbook::PlayerCard::playerName)
                             .Field("bio", &Handbook::PlayerCard::bio);
const auto CHARACTER_VIEW = RegisterHandbook<Handbook::CharacterView>("CharacterView")
                                .Field("bio", &Handbook::CharacterView::bio)
                                .Field("quote", &Handbook::CharacterView::quote)
                                .Field("comments", &Handbook::CharacterView::comments)
                                .Field("character", &Handbook::CharacterView::character)
                                .Field("portrait", &Handbook::CharacterView::portrait)
                                .Field("reputation", &Handbook::CharacterView::reputation)
                                .Field("label", &Handbook::CharacterView::label);
const auto SHEET = engine::RegisterComponent<Handbook::CharacterSheetView>("CharacterSheetView")
                       .Field("stats", &Handbook::CharacterSheetView::stats);
const auto STAT_LIST = engine::RegisterComponent<Handbook::CharacterStatList>("CharacterStatList")
                           .Field("SampleStat", &Handbook::CharacterStatList::SampleStat);
const auto STAT = engine::RegisterComponent<Handbook::CharacterStat>("CharacterStat")
                      .Field("StatName", &Handbook::CharacterStat::StatName)
                      .Field("StatValue", &Handbook::CharacterStat::StatValue);
const auto BOOKMARK = engine::RegisterComponent<Handbook::JournalBookmark>("JournalBookmark")
                          .Field("JournalSection", &Handbook::JournalBookmark::JournalSection);
const auto BACK = engine::RegisterComponent<Handbook::Back>("Back");
const auto DETAIL_PORTRAIT = engine::RegisterComponent<Handbook::CharacterDetailPortrait>("CharacterDetailPortrait")
                                 .Field("Character", &Handbook::CharacterDetailPortrait::Character);
const auto PORTRAIT_GROUP = engine::RegisterComponent<Handbook::PortraitGroup>("PortraitGroup")
                                .Field("portraits", &Handbook::PortraitGroup::portraits);

// Opened by the player (or the show-journal directive) the story is paused.
bool StoryPaused() { return StoryStatus::Current().Paused; }

// Closing from a page: the sidebar and skip button come back, every journal
// page goes, the story may go on.
void CloseJournal() {
    // The same events as Back::OnClick, but without the click sound and without
    // StoryEvents::Continue: the story is unpaused here, not told to advance.
    UIEvents::ShowSidebar();
    UIEvents::ShowSkipButton();
    JournalEvents::Hide();
    StoryEvents::UnPause();
}

// Takes null, since a page may have no event system, and leaves a disabled one alone. Callers must
// therefore enable the system first.
void SelectFirst(engine::EventSystem* events) {
    if (events && events->IsActiveAndEnabled()) events->SelectFirst();
}

}  // namespace

// HandbookView

void HandbookView::OnStart() { StartPage(); }

// Caches the canvas that both Setup variants write their sort order to. An overriding page must
// call this before Setup, or the handle is still empty and the page keeps its old layer.
void HandbookView::StartPage() { canvas = GetComponent<engine::Canvas>(); }

void HandbookView::Setup(bool aboveConversation) {
    if (aboveConversation)
        SetupAboveConversation();
    else
        SetupBelowConversation();
}

// Also takes the sidebar and skip button off the screen. Nothing here brings them back;
// CloseJournal and Back::OnClick do that, so each way of closing the page must go through one of
// them.
void HandbookView::SetupAboveConversation() {
    UIEvents::HideSidebar();
    UIEvents::HideSkipButton();
    if (canvas) canvas->SortOrder = ABOVE_CONVERSATION;
    if (buttons) buttons->Show();
    if (auto* group = Group()) {
        group->Interactable = true;
        group->BlocksRaycasts = true;
    }
    if (eventSystem) {
        // Enabled before the selection, because SelectFirst ignores a system that is not active.
        eventSystem->SetEnabled(true);
        SelectFirst(eventSystem.Get());
    }
}

// Undoes the layer, buttons and input of SetupAboveConversation, but sends no event for the
// sidebar or skip button, so those stay as they are.
void HandbookView::SetupBelowConversation() {
    if (canvas) canvas->SortOrder = BELOW_CONVERSATION;
    if (buttons) buttons->Hide();
    if (auto* group = Group()) {
        group->Interactable = false;
        group->BlocksRaycasts = false;
    }
    if (eventSystem) eventSystem->SetEnabled(false);
}

// NPCIndexView

void NPCIndexView::StartPage() {
    // The slots are filled before the layer is chosen. ShowIndex is virtual, so a student or
    // teacher index starts with its own list although this method is shared.
    HandbookView::StartPage();
    if (StoryPaused()) {
        ShowIndex(false);
        SetupAboveConversation();
    } else {
        ShowIndex(true);
        SetupBelowConversation();
    }
}

void NPCIndexView::ShowIndex(bool interactable) {
    View::Show();
    DisplayCharacters(Data::CharacterRegistry::GetClassmates(), interactable);
}

// Goes above the conversation whatever the paused flag says; only StartPage looks at that flag.
void NPCIndexView::ShowIndexFromUI() {
    NPCIndexView::ShowIndex(true);
    SetupAboveConversation();
}

void NPCIndexView::ShowIndexFromCutscene() {
    NPCIndexView::ShowIndex(false);
    SetupBelowConversation();
}

// One index runs through both loops: the first fills slots, the second empties the rest. With 3
// characters and 5 slots, slots 0 to 2 are filled and 3 and 4 cleared. An unset slot still uses up
// its position, so the character that falls on it is not shown.
void NPCIndexView::DisplayCharacters(const std::vector<Data::Character>& characters, bool interactable) {
    std::size_t i = 0;
    for (const auto& character : characters) {
        if (i >= entries.size()) break;  // more characters than slots: the first ones only
        if (entries[i]) entries[i]->Display(character, interactable);
        ++i;
    }
    // Needed when a page is filled again with a shorter list, or the old characters would stay in
    // the last slots.
    for (; i < entries.size(); ++i)
        if (entries[i]) entries[i]->Clear();
}

// Hiding an index means leaving the journal altogether, not just removing this one page.
void NPCIndexView::Hide() { CloseJournal(); }

namespace Handbook {

void StudentIndex::ShowIndex(bool interactable) {
    View::Show();
    DisplayCharacters(Characters(), interactable);
}

void TeacherIndex::ShowIndex(bool interactable) {
    View::Show();
    // Kept in a local so that the logged count and the displayed slots come from the same list.
    auto teachers = Characters();
    engine::log::Info("Has met {} teachers.", teachers.size());
    DisplayCharacters(teachers, interactable);
}

// CharacterView

void CharacterView::StartPage() {
    // The text is filled in before the registry lookup and does not depend on it. If the registry
    // has no such charName, the portrait, reputation row and label keep what the scene gave them,
    // and the page is still placed by Setup. The buttons stay hidden until Setup shows them, which
    // it does only above the conversation.
    HandbookView::StartPage();
    if (buttons) buttons->Hide();
    InitFields();
    if (const auto* found = Data::CharacterRegistry::GetCharacter(character)) {
        if (portrait) portrait->Display(*found);
        if (reputation) reputation->Display(*found);
        if (label) label->Content = CustomLabelFor(found->Reputation());
    }
    Setup(StoryPaused());
}

void CharacterView::InitFields() {
    if (bio) bio->Content = GetActorText("Description");
    if (quote) quote->Content = GetActorText("Quote");
    // Fields are numbered from 1: comments[0] reads "Comments1" and comments[2] reads "Comments3".
    // An unset handle is passed over but keeps its number, so the later lines do not shift.
    for (std::size_t k = 0; k < comments.size(); ++k) {
        if (!comments[k]) continue;
        comments[k]->Content = GetActorText("Comments" + std::to_string(k + 1));
        // A line the story has not written yet leaves no empty bullet behind.
        comments[k]->Object().SetActive(!comments[k]->Content().empty());
    }
}

// Gives an empty string while there is no game, no script or no loaded story. InitFields then
// blanks the bio and quote and switches the comment lines off.
std::string CharacterView::GetActorText(const std::string& fieldName) const {
    auto* game = Game::Instance();
    auto* script = game ? game->script() : nullptr;
    if (!script || !script->IsLoaded()) return "";
    return script->GetActorMetadata(character, fieldName);
}

// NotesView

void NotesView::StartPage() {
    HandbookView::StartPage();
    // Without a game state, the day and place keep their present text. The list of names below
    // does not depend on the state and is built either way.
    if (const auto* state = Game::State()) {
        if (today)
            today->Content = "Day " + std::to_string(state->Time.Day) + ", " + std::string(Name(state->Time.Time));
        // The place is written only while a scene is current; between scenes the old text stays.
        if (place && state->CurrentScene) place->Content = state->CurrentScene->DisplayName;
    }
    if (met) {
        std::string names;
        // Goes through the whole registry, teachers included, in registry order. The separator is
        // added only once a name is there: "Ann" and "Bo" give "Met so far: Ann, Bo.".
        for (const auto& c : Data::CharacterRegistry::GetCharacters())
            if (c.HasMet()) names += (names.empty() ? "" : ", ") + c.displayName;
        met->Content = names.empty() ? "You haven't met anyone yet." : "Met so far: " + names + ".";
    }
    Setup(StoryPaused());
}

void PlayerCard::OnStart() {
    // Both the published status and the script must be loaded: the first gives the player's name,
    // the second the bio. Until then the card is left untouched.
    const auto& status = StoryStatus::Current();
    auto* game = Game::Instance();
    auto* script = game ? game->script() : nullptr;
    if (!status.Loaded || !script || !script->IsLoaded()) return;
    const std::string& player = status.Player;
    if (playerName) playerName->Content = player;
    if (bio) bio->Content = script->GetPlayerBio(player);
    // The card always asks for the "happy" picture; no reputation is involved. The path is
    // resolved first, so a player without that picture keeps the sprite already set.
    const std::string path = "Characters/" + player + "/happy";
    if (picture && GetRuntime().GetAssets().Resolve(path)) picture->SetSprite(path);
}

// Character sheet

void CharacterStat::Initialize(const std::string& statName, int statValue) {
    if (StatName) StatName->Content = statName;
    if (StatValue) StatValue->Content = std::to_string(statValue);
}

// With no game running each attribute is listed as 0, so the sheet still gets its full set of
// rows. "Respect" is not an attribute; it is worked out separately and comes last.
std::vector<std::pair<std::string, int>> CharacterStatList::StatValues() {
    std::vector<std::pair<std::string, int>> out;
    auto* game = Game::Instance();  // the stats are not part of the published status
    for (auto attribute : Data::Attributes::GetAll())
        out.emplace_back(std::string(Data::Name(attribute)), game ? game->GetStat(attribute) : 0);
    out.emplace_back("Respect", Game::GetRespect());
    return out;
}

void CharacterStatList::Refresh() {
    Clear();
    Display();
}

// Removes every child of this object, whoever made it. The row pointers in list_ point into those
// children, so the list must be emptied in the same step.
void CharacterStatList::Clear() {
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).Destroy();
    list_.clear();
}

// Adds rows without removing old ones. Call Clear first, as both Refresh methods do, or a second
// set appears below the first.
void CharacterStatList::Display() { list_ = GetStats(); }

// Creates the rows as well as collecting them, so each call adds objects to the list. A row that
// could not be made is left out, and the result can be shorter than StatValues.
std::vector<CharacterStat*> CharacterStatList::GetStats() {
    std::vector<CharacterStat*> out;
    for (const auto& [name, value] : StatValues())
        if (auto* stat = CreateCharacterStat(name, value)) out.push_back(stat);
    return out;
}

CharacterStat* CharacterStatList::CreateCharacterStat(const std::string& statName, int statValue) {
    if (!SampleStat) {
        engine::log::Error("The stat list {} has no sample row", Object().Path());
        return nullptr;
    }
    // The copy is made the last child of the list, keeping its local layout.
    auto* copy = GetRuntime().Instantiate(*SampleStat, &Object());
    if (!copy) return nullptr;
    copy->SetName(statName);
    // The copy is switched on explicitly, so the sample itself can stay inactive in the scene.
    copy->SetActive(true);
    auto* stat = copy->GetComponent<CharacterStat>();
    if (stat) stat->Initialize(statName, statValue);
    return stat;
}

void CharacterSheetView::OnStart() {
    Refresh();
    // The sheet's own input system came last, so it is the current one: start on its first control.
    SelectFirst(engine::EventSystem::Current(GetRuntime()));
}

// Can be called again at any time, since the rows are cleared before they are rebuilt. The sheet
// does not go through Setup: its layer is the one below the conversation whether or not the story
// is paused.
void CharacterSheetView::Refresh() {
    if (stats) {
        stats->Clear();
        stats->Display();
    }
    MenuEvents::Refresh();
    if (auto* layer = GetComponent<engine::Canvas>()) layer->SortOrder = BELOW_CONVERSATION;
}

void CharacterSheetView::Hide() { CloseJournal(); }

// Bookmarks and Back

void JournalBookmark::OnCreate() { SubscribeSibling(&engine::Button::OnClick, this, &JournalBookmark::OnClick); }

void JournalBookmark::OnClick() {
    AudioEvents::Click();
    // Hide must come before Show. It closes every open page, so in the other order it would also
    // take the section just opened.
    JournalEvents::Hide();
    JournalEvents::Show(JournalSection);
}

void Back::OnCreate() { SubscribeSibling(&engine::Button::OnClick, this, &Back::OnClick); }

// Escape counts on release and only while the button is active and interactable. A page below the
// conversation hides its buttons, so the key does not close that page.
void Back::OnUpdate() {
    auto* button = GetComponent<engine::Button>();
    if (!button || !button->IsInteractable() || !button->IsActiveAndEnabled()) return;
    if (GetInput().GetKeyUp(engine::Key::Escape)) OnClick();
}

void Back::OnClick() {
    AudioEvents::Click();
    JournalEvents::Hide();
    UIEvents::ShowSidebar();
    UIEvents::ShowSkipButton();
    // Unpaused before Continue, so the story is no longer held when it is told to go on.
    StoryEvents::UnPause();
    StoryEvents::Continue();
}

// Portrait group

void PortraitGroup::ShowImmediate(const std::string& actorName) {
    // Shows each portrait whose Character equals the name exactly and hides the others; a name
    // that matches none hides them all. A portrait with no Character is logged and left as it was.
    for (auto& portrait : portraits) {
        if (!portrait) continue;
        if (portrait->Character.empty()) {
            engine::log::Error("No Character attached to {}", actorName);
            continue;
        }
        if (portrait->Character == actorName)
            portrait->Show();
        else
            portrait->Hide();
    }
}

}  // namespace Handbook
}  // namespace Larkspur::Moonhollow
