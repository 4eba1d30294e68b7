/*
 * Keeps the lines shown and the options taken, and opens or closes the overlay that lists them.
 * Speech events go through Record, which drops immediate repeats and discards the cached text.
 * Options take two steps: Offered remembers their wording, and Chosen later turns an index into an
 * entry. The sidebar events decide whether the key may open the log.
 */
#include "reader/history_log.h"

#include "engine/fields.h"
#include "events/conversation_events.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "events/ui_events.h"
#include "ink/story.h"
#include "journal/character.h"
#include "reader/overlay_screen.h"
#include "scenes/scene_controller.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

using namespace Events;

namespace {
const auto REGISTERED =
    HistoryLog::RegisterFields(engine::RegisterComponent<HistoryLog>("HistoryLog").Field("key", &HistoryLog::key));
}

HistoryLog::HistoryLog() {
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &HistoryLog::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &HistoryLog::Player);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &HistoryLog::Character);
    Subscribe(ConversationEvents::OnInterrupt, this, &HistoryLog::Interrupt);
    Subscribe(ConversationEvents::OnShowChoices, this, &HistoryLog::Offered);
    Subscribe(StoryEvents::OnChooseChoice, this, &HistoryLog::Chosen);
    Subscribe(UIEvents::OnShowSidebar, this, &HistoryLog::SidebarShown);
    Subscribe(UIEvents::OnHideSidebar, this, &HistoryLog::SidebarHidden);
    Subscribe(MenuEvents::OnGotoTitle, this, &HistoryLog::SidebarHidden);
}

void HistoryLog::Record(HistoryEntry entry) {
    if (entry.Text.empty()) return;
    // Only the last entry is compared, so A, A, B, A is kept as A, B, A. The comparison includes
    // the speaker and the choice flag: an option worded like the narrator's line just before it is
    // still recorded.
    if (!entries_.empty() && entries_.back() == entry) return;
    entries_.push_back(std::move(entry));
    formatted_.reset();
}

std::string HistoryLog::DisplayNameOf(const std::string& charName) {
    for (const auto& character : Data::CharacterRegistry::GetCharacters())
        if (character.charName == charName) return character.displayName;
    return charName;
}

std::string HistoryLog::SpeakerOfShownLine(const std::string& line) {
    // The driver still knows who spoke.
    if (auto* game = Game::Instance(); game && game->currentLine().Speech == line)
        return DisplayNameOf(game->currentLine().Speaker);
    return {};
}

void HistoryLog::Interrupt(const std::string& line) { Record({SpeakerOfShownLine(line), line, false}); }

void HistoryLog::Offered(const std::vector<ink::Choice>& choices) {
    offered_.clear();
    for (const auto& choice : choices) offered_.push_back(choice.Text);
}

void HistoryLog::Chosen(int index) {
    // A quiz's answers never pass through the choice list: read them off the story.
    if (offered_.empty())
        if (auto* game = Game::Instance(); game && game->script() && game->script()->IsLoaded())
            for (const auto& choice : game->script()->currentChoices()) offered_.push_back(choice.Text);
    // The index is a position in the offered list; one outside it records nothing.
    if (index >= 0 && static_cast<std::size_t>(index) < offered_.size()) Record({"", offered_[index], true});
    // An empty list is what sends the next call to the story for its wording, so leftovers here
    // would put the wrong words to a quiz answer.
    offered_.clear();
}

std::string HistoryLog::Format(const std::vector<HistoryEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) {
        if (!text.empty()) text += "\n\n";
        // Tested before the speaker, because a taken option has no speaker either and would come
        // out as narration.
        if (entry.Choice)
            text += "<color=#ffd27a>> " + entry.Text + "</color>";
        else if (entry.Speaker.empty())
            text += "<i>" + entry.Text + "</i>";
        else
            text += "<b>" + entry.Speaker + ":</b> " + entry.Text;
    }
    return text;
}

const std::string& HistoryLog::Formatted() {
    // An optional rather than an empty string marks what is not built yet, so an empty log is
    // cached too. The returned reference holds its text until the entries next change.
    if (!formatted_) formatted_ = Format(entries_);
    return *formatted_;
}

bool HistoryLog::Open() {
    if (open_) return false;
    const auto& status = StoryStatus::Current();
    if (!status.Loaded || status.Paused || status.Skipping) return false;
    auto* controller = SceneControl::SceneController::Instance();
    if (!controller) return false;
    open_ = true;
    // The flag can be a plain true here and in Close, since a paused story was refused above: the
    // pause is the log's own to undo.
    OverlayScreen::Open(SCENE, true);
    return true;
}

void HistoryLog::Close() {
    if (!open_) return;
    open_ = false;
    OverlayScreen::Close(SCENE, true);
}

void HistoryLog::OnUpdate() {
    // The same key closes the log, so it toggles here rather than on the screen.
    if (!GetInput().GetKeyUp(key)) return;
    // Closing does not depend on the sidebar, so the key still works if the sidebar was hidden
    // while the log was open.
    if (open_)
        Close();
    else if (sidebarShown_)
        Open();
}

}  // namespace Larkspur::Moonhollow
