#pragma once
// The load-game screen "_Load": every saved game with its date and screenshot,
// to load, to delete after a confirmation, or to go back from.
//
// The list is built for hundreds of saves: only the slots that fit in the
// scrolling area exist, and they are handed a new save as they scroll out of
// sight; screenshots are decoded on a worker thread and fill in as they come.
// A save that can't be loaded (file missing, empty or damaged, no known
// protagonist) shows why instead of its Load button, and can still be deleted.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/render/texture.h"
#include "views/menu_view.h"
#include "saves/save_game_index.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Button;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class TextureRequest;
}  // namespace engine

namespace Larkspur::Moonhollow::LoadGame {

// The last screenshots shown, so a slot scrolled back into sight shows its
// picture at once instead of reading the file again.
class ThumbnailCache {
public:
    explicit ThumbnailCache(std::size_t capacity) : capacity_(capacity) {}
    engine::TextureRef Find(const std::string& fileName);
    void Put(const std::string& fileName, engine::TextureRef texture);
    void Clear() { order_.clear(); }

private:
    std::size_t capacity_;
    std::vector<std::pair<std::string, engine::TextureRef>> order_;  // most recent last
};

// The preview picture of one slot.
class SaveScreenshot : public engine::Component {
public:
    static constexpr const char* DEFAULT_SCREENSHOT = "DefaultScreenshot";

    engine::Handle<engine::RawImage> previewImage;
    // Shared by the slots of one list (none: every Load reads the file).
    std::shared_ptr<ThumbnailCache> cache;

    // Starts loading the screenshot of the save with that file name.
    void Load(const std::string& fileName);
    void SetTexture(engine::TextureRef texture);
    engine::TextureRef GetTexture();
    bool IsLoading() const { return request_ != nullptr; }
    // The file shown (or being loaded), empty when none was asked for.
    const std::string& FileName() const { return fileName_; }
    bool ShowsDefault() const { return showsDefault_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowDefault();
    std::string fileName_;
    std::string path_;
    std::shared_ptr<engine::TextureRequest> request_;
    bool showsDefault_ = false;
};

class SaveSlotView : public engine::Component {
public:
    SaveSlotView();
    engine::Handle<SaveScreenshot> saveGamePreview;
    engine::Handle<engine::Text> saveGameDate;
    engine::Handle<engine::Text> status;  // why a save can't be loaded
    engine::Handle<engine::GameObject> deleteConfirmation;
    engine::Handle<engine::Button> loadButton;
    engine::Handle<engine::Button> deleteButton;
    engine::Handle<engine::Button> confirmButton;
    engine::Handle<engine::Button> cancelButton;
    // The question on the confirmation panel: deleting, or loading over a game not saved.
    engine::Handle<engine::Text> question;

    void Initialize(const State::SaveGameIndexEntry& indexEntry);
    static std::string GetSaveTitle(const State::SaveGameIndexEntry& indexEntry);
    const State::SaveGameIndexEntry& Entry() const { return _indexEntry; }
    bool Loadable() const { return loadable_; }
    bool IsConfirming() const;

    // Loads; over a game in progress with progress not saved, asks first.
    void Load();
    void Delete();
    // The yes and no of the confirmation panel (deleting or loading).
    void ConfirmDelete();
    void CancelDelete();
    bool AsksToLoad() const { return asking_ == Asking::Load && IsConfirming(); }

protected:
    void OnCreate() override;

private:
    enum class Asking { Delete, Load };
    void Ask(Asking what);
    State::SaveGameIndexEntry _indexEntry;
    bool loadable_ = false;
    Asking asking_ = Asking::Delete;
};

class SaveGameList : public engine::Component {
public:
    static constexpr float SLOT_HEIGHT = 150.0f;
    static constexpr float SPACING = 14.0f;
    static constexpr float PADDING = 10.0f;
    static constexpr float HEADING_HEIGHT = 46.0f;

    engine::Handle<engine::GameObject> SampleSlot;
    // Copied once for each kind of save listed (quick saves, auto-saves, saves); its Text is the heading.
    engine::Handle<engine::GameObject> SampleHeading;
    engine::Handle<engine::ScrollRect> Scroll;

    void Refresh();
    void ClearSaveSlots();
    void DisplaySaveSlots();

    const std::vector<State::SaveGameIndexEntry>& Entries() const { return entries_; }
    // The slots that exist now (the visible ones), in display order.
    std::vector<SaveSlotView*> VisibleSlots() const;
    // The slot showing entry i, or null when it is scrolled out of sight.
    SaveSlotView* SlotFor(std::size_t i) const;
    // Scrolls so that entry i is in sight and selects its Load (or Delete) button.
    void Focus(std::size_t i);
    std::size_t Focused() const { return focus_; }
    // The headings shown, top to bottom.
    std::vector<std::string> Headings() const;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    engine::RectTransform* Content() const;
    float ViewHeight() const;
    void EnsurePool();
    void Bind();
    void HandleKeys();
    float Stride() const { return SLOT_HEIGHT + SPACING; }
    // Lays the entries out under their headings (tops_, headings_).
    void LayOut();
    float TopOf(std::size_t i) const { return i < tops_.size() ? tops_[i] : PADDING; }

    std::vector<State::SaveGameIndexEntry> entries_;
    std::vector<engine::Handle<SaveSlotView>> pool_;
    std::shared_ptr<ThumbnailCache> thumbnails_ = std::make_shared<ThumbnailCache>(16);
    std::vector<std::size_t> boundTo_;  // the entry each pooled slot shows
    std::vector<float> tops_;           // each entry's distance from the top of the list
    std::vector<engine::Handle<engine::GameObject>> headings_;
    std::size_t focus_ = 0;
    bool built_ = false;
};

class LoadGameView : public MenuView {
public:
    LoadGameView();
    engine::Handle<SaveGameList> saveGames;
    engine::Handle<engine::GameObject> NoSavesLabel;
    engine::Handle<engine::GameObject> SaveScroll;

    void Refresh() override;
    void Back() override;
    void Load(const State::SaveGameIndexEntry& index);
    void Delete(const State::SaveGameIndexEntry& index);

private:
    bool closing_ = false;
};

// The screen's back button: closes at once, without the fade.
class Back : public engine::Component {
public:
    void OnClick();

protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Moonhollow::LoadGame
