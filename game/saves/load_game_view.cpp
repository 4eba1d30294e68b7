/*
 * Shows the saved games in a scrolling list and carries out what the player picks. SaveGameList
 * works out a position for each entry, then Bind hands its few pooled slots to the entries in
 * sight, and each slot has its SaveScreenshot fetch the picture, from the shared cache if it is
 * there. The slots don't load or delete by themselves: they raise SaveLoadEvents, and
 * LoadGameView, subscribed to those, calls SaveLoad and refreshes. entries_, tops_, pool_ and
 * boundTo_ refer to each other by index, so they are cleared and rebuilt together: clear, lay out,
 * pool, bind.
 */
#include "saves/load_game_view.h"

#include "engine/fields.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/texture_request.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "saves/save_load.h"
#include "saves/save_load_events.h"
#include "saves/save_slots.h"
#include "saves/screenshot_manager.h"
#include "saves/unsaved_progress.h"

#include <filesystem>
#include <algorithm>
#include <cmath>

namespace Larkspur::Moonhollow::LoadGame {

using Events::AudioEvents;
using Events::MenuEvents;
using Events::SaveLoadEvents;
using State::SaveGameIndexEntry;
using Utils::SaveLoad;

namespace {
// Initialising these constants is what registers the components; nothing here reads them
// afterwards.
const auto SCREENSHOT =
    engine::RegisterComponent<SaveScreenshot>("SaveScreenshot").Field("previewImage", &SaveScreenshot::previewImage);
const auto SLOT = engine::RegisterComponent<SaveSlotView>("SaveSlotView")
                      .Field("saveGamePreview", &SaveSlotView::saveGamePreview)
                      .Field("saveGameDate", &SaveSlotView::saveGameDate)
                      .Field("status", &SaveSlotView::status)
                      .Field("deleteConfirmation", &SaveSlotView::deleteConfirmation)
                      .Field("loadButton", &SaveSlotView::loadButton)
                      .Field("deleteButton", &SaveSlotView::deleteButton)
                      .Field("confirmButton", &SaveSlotView::confirmButton)
                      .Field("cancelButton", &SaveSlotView::cancelButton)
                      .Field("question", &SaveSlotView::question);
const auto LIST = engine::RegisterComponent<SaveGameList>("SaveGameList")
                      .Field("SampleSlot", &SaveGameList::SampleSlot)
                      .Field("SampleHeading", &SaveGameList::SampleHeading)
                      .Field("Scroll", &SaveGameList::Scroll);
const auto VIEW = engine::RegisterComponent<LoadGameView>("LoadGameView")
                      .Field("saveGames", &LoadGameView::saveGames)
                      .Field("NoSavesLabel", &LoadGameView::NoSavesLabel)
                      .Field("SaveScroll", &LoadGameView::SaveScroll);
const auto BACK = engine::RegisterComponent<Back>("LoadScreenBack");

// An unset handle is skipped, so callers needn't check theirs first.
void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

// ThumbnailCache

engine::TextureRef ThumbnailCache::Find(const std::string& fileName) {
    // A hit moves to the end, which keeps the entry unused for longest at the front. The loop is
    // left right after the erase, since that invalidates the iterator.
    for (auto it = order_.begin(); it != order_.end(); ++it)
        if (it->first == fileName) {
            auto entry = std::move(*it);
            order_.erase(it);
            order_.push_back(std::move(entry));
            return order_.back().second;
        }
    return nullptr;
}

void ThumbnailCache::Put(const std::string& fileName, engine::TextureRef texture) {
    // Find has just moved a known entry to the end, so pop_back removes exactly that one and no
    // name is listed twice.
    if (Find(fileName)) order_.pop_back();
    order_.emplace_back(fileName, std::move(texture));
    // Entries come one at a time, so dropping one is enough: with a capacity of 16, the 17th
    // picture pushes out the one unused for longest.
    if (order_.size() > capacity_) order_.erase(order_.begin());
}

// SaveScreenshot

void SaveScreenshot::OnCreate() {
    if (!previewImage) previewImage = Object().GetComponent<engine::RawImage>();
}

// Ends in one of three ways: the cached picture at once, the default picture at once, or a request
// that OnUpdate picks up when it is done.
void SaveScreenshot::Load(const std::string& fileName) {
    // Already shown, on its way, or known to have no picture (its slot is bound again
    // as the list scrolls).
    if (fileName == fileName_ && (request_ || GetTexture() || showsDefault_)) return;
    // From here on fileName_ and request_ must belong together, because OnUpdate caches the
    // finished picture under fileName_.
    fileName_ = fileName;
    showsDefault_ = false;
    // A reused slot still has another save's picture, which would stand beside the wrong date
    // until the new one is read.
    SetTexture(nullptr);
    request_.reset();  // an earlier request for another save is dropped
    if (cache)
        if (auto known = cache->Find(fileName)) {
            SetTexture(std::move(known));
            return;
        }
    path_ = Utils::ScreenShotManager::ScreenShotPath(fileName);
    auto* graphics = engine::Graphics::For(GetRuntime());
    if (!graphics || path_.empty()) {
        ShowDefault();
        return;
    }
    // A save may have no picture of its own (one made on the way out, or one lost):
    // that is the default picture, not a failed read.
    std::error_code ec;
    // With the error_code, a path that can't be examined counts as no picture instead of throwing.
    if (!std::filesystem::is_regular_file(path_, ec)) {
        engine::log::Warning("No screenshot found for file named " + path_);
        ShowDefault();
        return;
    }
    // "file://" and an absolute path: "file:///home/...".
    request_ = graphics->Loader().Request((path_.starts_with('/') ? "file://" : "file:///") + path_);
}

void SaveScreenshot::OnUpdate() {
    if (!request_ || !request_->Done()) return;
    auto request = std::move(request_);
    request_.reset();
    if (!request->Error().empty()) engine::log::Error(request->Error());
    if (request->Result() && request->Error().empty()) {
        // Only pictures that were read are cached. A failure is remembered in showsDefault_ alone,
        // until the slot is given another save.
        if (cache) cache->Put(fileName_, request->Result());
        SetTexture(request->Result());
    } else {
        engine::log::Warning("No screenshot found for file named " + path_);
        ShowDefault();
    }
}

void SaveScreenshot::ShowDefault() {
    // Set even when there is no image to show it in, so Load doesn't look for the same missing
    // file each time the slot is bound again.
    showsDefault_ = true;
    if (!previewImage) return;
    previewImage->SetTexture(nullptr);
    previewImage->TexturePath = DEFAULT_SCREENSHOT;
}

void SaveScreenshot::SetTexture(engine::TextureRef texture) {
    if (!previewImage) return;
    // Clears the path ShowDefault may have left, so the default picture isn't named alongside the
    // new texture.
    previewImage->TexturePath = std::string();
    previewImage->SetTexture(std::move(texture));
}

engine::TextureRef SaveScreenshot::GetTexture() {
    if (!previewImage) previewImage = Object().GetComponent<engine::RawImage>();
    return previewImage ? previewImage->Texture() : nullptr;
}

// SaveSlotView

void SaveSlotView::OnCreate() { SetActive(deleteConfirmation, false); }

// The button handles are still empty during construction, so their addresses are passed rather
// than the buttons.
SaveSlotView::SaveSlotView() {
    Subscribe(&loadButton, &engine::Button::OnClick, this, &SaveSlotView::Load);
    Subscribe(&deleteButton, &engine::Button::OnClick, this, &SaveSlotView::Delete);
    Subscribe(&confirmButton, &engine::Button::OnClick, this, &SaveSlotView::ConfirmDelete);
    Subscribe(&cancelButton, &engine::Button::OnClick, this, &SaveSlotView::CancelDelete);
}

std::string SaveSlotView::GetSaveTitle(const SaveGameIndexEntry& indexEntry) {
    return indexEntry.Name + " in the " + indexEntry.SceneName;
}

// Bind calls this whenever the slot gets another entry, so whatever the previous save left (date,
// status, Load button, picture) has to be overwritten here.
void SaveSlotView::Initialize(const SaveGameIndexEntry& indexEntry) {
    // Bound again to the same save, the slot keeps an open question. For another save the question
    // is closed, or a yes meant for the old save would act on the new one. Entries without a file
    // name never count as the same.
    const bool sameSave = indexEntry == _indexEntry && indexEntry.FileName.size();
    _indexEntry = indexEntry;
    if (!sameSave) SetActive(deleteConfirmation, false);
    if (!saveGameDate)
        engine::log::Error("No saved game date to initialize.");
    else
        saveGameDate->SetText(State::ToUpperLocale(indexEntry.CreatedOn));
    // Looked at only for the slots in sight, so hundreds of saves cost nothing here.
    const std::string why = SaveLoad::WhyNotLoadable(indexEntry);
    loadable_ = why.empty();
    if (status) status->SetText(loadable_ ? std::string() : "Can't be loaded. " + why);
    if (loadButton) loadButton->Object().SetActive(loadable_);
    if (!saveGamePreview) {
        engine::log::Error("No saved game preview to initialize.");
        return;
    }
    saveGamePreview->Load(indexEntry.FileName);
}

bool SaveSlotView::IsConfirming() const { return deleteConfirmation && deleteConfirmation->ActiveSelf(); }

void SaveSlotView::Load() {
    AudioEvents::Click();
    // The button is hidden for such a save, but this method can also be called without it.
    if (!loadable_) return;
    if (Moonhollow::UnsavedProgress::InGameInProgress()) {
        Ask(Asking::Load);
        return;
    }
    SaveLoadEvents::Load(_indexEntry);
    MenuEvents::Collapse();
}

void SaveSlotView::Delete() {
    AudioEvents::Click();
    Ask(Asking::Delete);
}

// One panel serves both questions. asking_ records which one is open, and ConfirmDelete and
// CancelDelete go by it. The texts are set each time, since the panel may still carry those of the
// other question.
void SaveSlotView::Ask(Asking what) {
    asking_ = what;
    const bool load = what == Asking::Load;
    if (question)
        question->SetText(load ? "Load this game? What you played since your last save will be lost."
                               : "Delete this saved game? It can't be brought back.");
    if (confirmButton)
        if (auto* label = confirmButton->Object().GetComponentInChildren<engine::Text>(true))
            label->SetText(load ? "Load" : "Delete");
    if (cancelButton)
        if (auto* label = cancelButton->Object().GetComponentInChildren<engine::Text>(true))
            label->SetText(load ? "Stay" : "Keep");
    SetActive(deleteConfirmation, true);
    if (cancelButton) cancelButton->Select();  // Return right away changes nothing
}

// The yes to either question, whatever the name says. A load closes the panel first; a deletion
// leaves it, because the view's refresh destroys the slots anyway.
void SaveSlotView::ConfirmDelete() {
    AudioEvents::Click();
    if (asking_ == Asking::Load) {
        SetActive(deleteConfirmation, false);
        SaveLoadEvents::Load(_indexEntry);
        MenuEvents::Collapse();
        return;
    }
    SaveLoadEvents::Delete(_indexEntry);
}

void SaveSlotView::CancelDelete() {
    AudioEvents::Click();
    SetActive(deleteConfirmation, false);
    // The selection returns to the button that belongs to the question, so the keyboard carries on
    // from there.
    auto& back = asking_ == Asking::Load ? loadButton : deleteButton;
    if (back) back->Select();
}

// SaveGameList

engine::RectTransform* SaveGameList::Content() const { return Object().GetComponent<engine::RectTransform>(); }

// Falls back to the scroll area's own rectangle when it has no viewport, and to 0 without either.
// EnsurePool and HandleKeys allow for 0 by taking at least one slot's height and a page of at
// least one entry.
float SaveGameList::ViewHeight() const {
    engine::RectTransform* view = nullptr;
    if (Scroll)
        view = Scroll->Viewport ? Scroll->Viewport.Get() : Scroll->Object().GetComponent<engine::RectTransform>();
    return view ? view->Size().Y : 0.0f;
}

void SaveGameList::Refresh() {
    ClearSaveSlots();
    DisplaySaveSlots();
}

// With built_ false the update methods do nothing until the list is displayed again. focus_ and
// thumbnails_ are kept on purpose: a rebuilt list can return to its place and show known pictures
// without reading them again.
void SaveGameList::ClearSaveSlots() {
    for (auto& slot : pool_)
        if (slot) slot->Object().Destroy();
    pool_.clear();
    boundTo_.clear();
    entries_.clear();
    for (auto& heading : headings_)
        if (heading) heading->Destroy();
    headings_.clear();
    tops_.clear();
    built_ = false;
}

// Needs ClearSaveSlots to have run, as Refresh sees to. Bind skips a slot whose boundTo_ already
// has the right index, so leftover slots would go on showing old saves, and LayOut would add its
// headings to the old ones.
void SaveGameList::DisplaySaveSlots() {
    entries_ = State::GroupedForListing(SaveLoad::GetSaveGames().saves);
    LayOut();
    if (auto* content = Content()) {
        // The content is as tall as all entries together, though few slots exist, so that the
        // whole list can be scrolled. Two entries of one kind have their tops at 56 and 220, which
        // gives 220 + 150 + 10 = 380.
        content->SizeDelta.Edit()->Y = entries_.empty() ? PADDING * 2 : tops_.back() + SLOT_HEIGHT + PADDING;
        engine::MarkLayoutForRebuild(*content);
    }
    // The list may have become shorter: with focus on 4 and four entries left, it moves to 3.
    focus_ = std::min(focus_, entries_.empty() ? 0 : entries_.size() - 1);
    built_ = true;
    EnsurePool();
    Bind();
}

// Relies on entries_ being grouped by kind, since a heading goes in wherever the kind differs from
// the entry before. For two entries of one kind and one of another, the first heading is at 10 and
// its entries at 56 and 220; y is then 384, the extra room puts the second heading at 398, and its
// entry comes at 444.
void SaveGameList::LayOut() {
    tops_.clear();
    float y = PADDING;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto group = State::GroupOf(entries_[i]);
        if (i == 0 || group != State::GroupOf(entries_[i - 1])) {
            if (i > 0) y += SPACING;  // a little more room above a new kind
            if (SampleHeading) {
                if (engine::GameObject* heading = GetRuntime().Instantiate(*SampleHeading, &Object())) {
                    heading->SetActive(true);
                    if (auto* text = heading->GetComponentInChildren<engine::Text>(true))
                        text->SetText(std::string(State::HeadingOf(group)));
                    if (auto* rect = heading->GetComponent<engine::RectTransform>()) {
                        // Tied to the top edge and stretched across the width: distances downwards
                        // are negative, and a width of -20 leaves 10 free on each side.
                        rect->AnchorMin = {0, 1};
                        rect->AnchorMax = {1, 1};
                        rect->Pivot = {0.5f, 1};
                        rect->SizeDelta = {-2 * PADDING, HEADING_HEIGHT};
                        rect->AnchoredPosition = {0, -y};
                    }
                    headings_.emplace_back(heading);
                }
            }
            // Counted even if no heading could be made, so the entries' positions don't depend on
            // the sample.
            y += HEADING_HEIGHT;
        }
        tops_.push_back(y);
        y += Stride();
    }
}

std::vector<std::string> SaveGameList::Headings() const {
    std::vector<std::string> out;
    for (const auto& heading : headings_)
        if (heading)
            if (auto* text = heading->GetComponentInChildren<engine::Text>(true)) out.push_back(text->GetText());
    return out;
}

// Only ever adds slots. A view 600 high gives 600 / 164, rounded up to 4, plus 2 spare for entries
// cut off at the edges: 6 slots, or fewer when there are fewer saves. Bind has to follow, since
// new slots show nothing yet.
void SaveGameList::EnsurePool() {
    if (!SampleSlot) return;
    const float view = std::max(ViewHeight(), SLOT_HEIGHT);
    const std::size_t wanted = std::min(entries_.size(), std::size_t(std::ceil(view / Stride())) + 2);
    while (pool_.size() < wanted) {
        engine::GameObject* copy = GetRuntime().Instantiate(*SampleSlot, &Object());
        if (!copy) return;
        copy->SetActive(true);
        auto* slot = copy->GetComponent<SaveSlotView>();
        if (!slot) {
            engine::log::Error("The sample slot has no SaveSlotView.");
            copy->Destroy();
            return;
        }
        if (slot->saveGamePreview) slot->saveGamePreview->cache = thumbnails_;
        pool_.emplace_back(slot);
        // Stands for no entry. It is never a valid index, so the next Bind that puts an entry on
        // this slot fills it in.
        boundTo_.push_back(std::size_t(-1));
        // Cancel on the new slot's buttons goes back like everywhere on the page.
        if (auto* page = GetRuntime().Scenes().FindFirstActive<MenuView>()) page->InitCancel();
    }
}

void SaveGameList::Bind() {
    auto* content = Content();
    if (!content || pool_.empty()) return;
    // Y grows as the list scrolls down; a list pulled past its top counts as being at the top.
    const float offset = std::max(0.0f, content->AnchoredPosition().Y);
    // The first entry whose bottom is below the top of the view.
    const std::size_t first =
        std::size_t(std::upper_bound(tops_.begin(), tops_.end(), offset - SLOT_HEIGHT) - tops_.begin());
    // Each slot gets the one index from first onwards that leaves k when divided by the pool size.
    // With 4 slots and first at 6, slots 0 to 3 show entries 8, 9, 6 and 7. When first becomes 7,
    // only slot 2 changes, from 6 to 10, so scrolling by one entry refills one slot.
    for (std::size_t k = 0; k < pool_.size(); ++k) {
        // Slot k shows the entry that falls on it in a wheel of pool_.size() slots.
        std::size_t i = first + ((k + pool_.size() - first % pool_.size()) % pool_.size());
        auto& slot = pool_[k];
        if (!slot) continue;
        const bool inRange = i < entries_.size();
        slot->Object().SetActive(inRange);
        // This makes it cheap to call every frame. boundTo_ keeps its index while a slot is
        // switched off past the end, so the slot is still right if that entry comes back.
        if (!inRange || boundTo_[k] == i) continue;
        boundTo_[k] = i;
        if (auto* rect = slot->Object().GetComponent<engine::RectTransform>()) {
            rect->AnchorMin = {0, 1};
            rect->AnchorMax = {1, 1};
            rect->Pivot = {0.5f, 1};
            rect->SizeDelta = {-2 * PADDING, SLOT_HEIGHT};
            rect->AnchoredPosition = {0, -TopOf(i)};
        }
        slot->Initialize(entries_[i]);
    }
}

std::vector<SaveSlotView*> SaveGameList::VisibleSlots() const {
    std::vector<std::pair<std::size_t, SaveSlotView*>> shown;
    for (std::size_t k = 0; k < pool_.size(); ++k)
        if (pool_[k] && pool_[k]->Object().ActiveSelf() && boundTo_[k] < entries_.size())
            shown.emplace_back(boundTo_[k], pool_[k].Get());
    // The pool is in wheel order, for instance 8, 9, 6, 7, so it has to be sorted to read from top
    // to bottom.
    std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<SaveSlotView*> out;
    for (auto& [i, slot] : shown) out.push_back(slot);
    return out;
}

// The active check matters because a switched-off slot keeps its last index in boundTo_.
SaveSlotView* SaveGameList::SlotFor(std::size_t i) const {
    for (std::size_t k = 0; k < pool_.size(); ++k)
        if (boundTo_[k] == i && pool_[k] && pool_[k]->Object().ActiveSelf()) return pool_[k].Get();
    return nullptr;
}

// The order counts: scroll first, then Bind so that entry i has a slot, and only then select a
// button in it. An index past the end means the last entry.
void SaveGameList::Focus(std::size_t i) {
    if (entries_.empty()) return;
    i = std::min(i, entries_.size() - 1);
    auto* content = Content();
    if (content && Scroll) {
        const float top = TopOf(i);
        const float view = ViewHeight();
        float y = content->AnchoredPosition().Y;
        // The heading above the first of its kind comes into sight with it.
        const bool firstOfKind = i == 0 || State::GroupOf(entries_[i]) != State::GroupOf(entries_[i - 1]);
        const float above = firstOfKind ? HEADING_HEIGHT + PADDING : PADDING;
        // Scrolls no further than needed. In a view of 600 at the top of a list of one kind, entry
        // 5 has its top at 876 and ends at 1026, so y becomes 1026 + 10 - 600 = 436. Going back to
        // entry 0 gives 56 - 56 = 0, with its heading in sight.
        if (top - above < y)
            y = top - above;
        else if (top + SLOT_HEIGHT > y + view)
            y = top + SLOT_HEIGHT + PADDING - view;
        Scroll->ScrollBy({0, y - content->AnchoredPosition().Y});
        Bind();
    }
    // Keep the column: from a Delete button the next slot's Delete is selected.
    bool onDelete = false;
    // Asked before focus_ changes, since it is about the entry being left.
    if (auto* events = engine::EventSystem::Current(GetRuntime()))
        if (auto* old = SlotFor(focus_); old && old->deleteButton && events->Selected() == &old->deleteButton->Object())
            onDelete = true;
    focus_ = i;
    if (auto* slot = SlotFor(i)) {
        // A save that can't be loaded has its Load button hidden, which leaves Delete to select.
        auto& button = onDelete || !slot->Loadable() ? slot->deleteButton : slot->loadButton;
        if (button) button->Select();
    }
}

void SaveGameList::HandleKeys() {
    if (entries_.empty()) return;
    const auto& keys = GetRuntime().GetInput();
    // Up and down walk the saves (the slots' own buttons only go left and right).
    auto* events = engine::EventSystem::Current(GetRuntime());
    engine::GameObject* selected = events ? events->Selected() : nullptr;
    // While a question is open the list leaves the keys alone, so the focus can't walk away from
    // it.
    if (auto* slot = SlotFor(focus_); slot && slot->IsConfirming()) return;
    const std::size_t last = entries_.size() - 1;
    // Whole entries only: 600 / 164 gives a page of 3.
    const std::size_t page = std::max<std::size_t>(1, std::size_t(ViewHeight() / Stride()));
    std::size_t to = focus_;
    if (keys.GetKeyDown(engine::Key::Down))
        to = std::min(last, focus_ + 1);
    else if (keys.GetKeyDown(engine::Key::Up))
        to = focus_ == 0 ? 0 : focus_ - 1;
    else if (keys.GetKeyDown(engine::Key::PageDown))
        to = std::min(last, focus_ + page);
    else if (keys.GetKeyDown(engine::Key::PageUp))
        to = focus_ > page ? focus_ - page : 0;
    else if (keys.GetKeyDown(engine::Key::Home))
        to = 0;
    else if (keys.GetKeyDown(engine::Key::End))
        to = last;
    else if (keys.GetKeyDown(engine::Key::Delete)) {
        // Only opens the question, like the slot's own button; nothing is deleted until the yes.
        if (auto* slot = SlotFor(focus_)) slot->Delete();
        return;
    } else {
        return;
    }
    // From the back button, Down enters the list at the save in sight.
    if (selected && !SlotFor(focus_)) to = focus_;
    Focus(to);
}

void SaveGameList::OnUpdate() {
    if (!built_) return;
    HandleKeys();
}

// Runs each frame after the updates, so the slots follow the scrolling whatever caused it.
void SaveGameList::OnLateUpdate() {
    if (!built_) return;
    if (pool_.size() <
        std::min(entries_.size(), std::size_t(std::ceil(std::max(ViewHeight(), SLOT_HEIGHT) / Stride())) + 2))
        EnsurePool();  // the area grew (a larger window)
    Bind();
}

// LoadGameView

LoadGameView::LoadGameView() {
    Subscribe(SaveLoadEvents::OnRefresh, this, &LoadGameView::Refresh);
    Subscribe(SaveLoadEvents::OnLoad, this, &LoadGameView::Load);
    Subscribe(SaveLoadEvents::OnDelete, this, &LoadGameView::Delete);
}

void LoadGameView::Refresh() {
    if (SaveLoad::HasSaves()) {
        SetActive(SaveScroll, true);
        if (saveGames) {
            // Kept as an index, so after a deletion the save that moved up into the gap is
            // focused, or the last one if there is none.
            const std::size_t focus = saveGames->Focused();
            saveGames->Refresh();
            saveGames->Focus(focus);
        }
        SetActive(NoSavesLabel, false);
    } else {
        if (saveGames) saveGames->ClearSaveSlots();
        SetActive(SaveScroll, false);
        SetActive(NoSavesLabel, true);
        // The slots and their buttons are gone, so the selection has to go to something that still
        // exists.
        if (auto* events = engine::EventSystem::Current(GetRuntime())) events->SelectFirst();
    }
}

void LoadGameView::Load(const SaveGameIndexEntry& index) {
    SaveLoad::Load(index);
    MenuEvents::Refresh();
    SaveLoadEvents::HideLoadScreen();
}

void LoadGameView::Delete(const SaveGameIndexEntry& index) {
    SaveLoad::Delete(index);
    Refresh();
}

void LoadGameView::Back() {
    // A second press during the fade would start it again. The screen is hidden only once FadeOut
    // calls back.
    if (closing_) return;
    closing_ = true;
    AudioEvents::Click();
    TweenOut();
    FadeOut([] { SaveLoadEvents::HideLoadScreen(); });
    MenuEvents::Refresh();
}

// Back

void Back::OnCreate() { SubscribeSibling(&engine::Button::OnClick, this, &Back::OnClick); }

void Back::OnClick() {
    AudioEvents::Click();
    SaveLoadEvents::HideLoadScreen();
    MenuEvents::Refresh();
}

}  // namespace Larkspur::Moonhollow::LoadGame
