#pragma once
// Screenshots of saved games: taken 51 frames after a save (so the menu that
// asked for it has gone and the saving indicator is up), named after the save
// ("<data>/screenshots/screen-<uuid>.sav.jpg"), deleted with it. And the
// saving indicator, which is up while a capture is pending and also shows what
// the saved games have to tell the player.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "events/singleton.h"
#include "saves/save_game_index.h"
#include "saves/save_load_events.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace Larkspur::LoadingScene {
class LoadingText;
}

namespace Larkspur::Utils {

class IScreenshotManager {
public:
    virtual ~IScreenshotManager() = default;
    virtual void TakeScreenshot(const State::SaveGameIndexEntry& saveIndex) = 0;
    virtual void DeleteScreenShot(const std::string& saveFileName) = 0;
    virtual std::string GetScreenShotNameFromSave(const State::SaveGameIndexEntry& saveIndex) = 0;
    virtual std::string GetScreenShotName(const std::string& fileName) = 0;
};

class ScreenShotManager : public Singleton<ScreenShotManager>, public IScreenshotManager {
public:
    static constexpr int CAPTURE_DELAY_FRAMES = 51;

    // The same events as SaveLoadEvents' OnBeforeScreenshot and OnAfterScreenshot,
    // which lower parts (the in-game menu) listen to.
    static inline engine::Event<>& BeforeScreenshot = Events::SaveLoadEvents::OnBeforeScreenshot;
    static inline engine::Event<>& AfterScreenshot = Events::SaveLoadEvents::OnAfterScreenshot;

    // The data folder's "screenshots" (looked up afresh, so tests may move the data folder).
    static std::string ScreenshotFolder();
    // What GetScreenShotName and DeleteScreenShot do, without an instance.
    static std::string ScreenShotPath(const std::string& fileName);
    static void DeleteScreenShotFile(const std::string& saveFileName);

    // Requests a capture for that save; returns at once. Each pending save keeps
    // its own name and is captured 51 frames after its own request.
    void TakeScreenshot(const State::SaveGameIndexEntry& saveIndex) override;
    // The same without the click, the saving indicator or the menu stepping
    // aside: for the saves the game makes by itself (at every choice).
    void TakeQuietScreenshot(const State::SaveGameIndexEntry& saveIndex);
    void DeleteScreenShot(const std::string& saveFileName) override;
    std::string GetScreenShotNameFromSave(const State::SaveGameIndexEntry& saveIndex) override;
    // Makes sure the folder exists, then "<folder>/screen-<fileName>.jpg".
    std::string GetScreenShotName(const std::string& fileName) override;

    // A capture the player was told of (the saving indicator) is pending.
    bool takingScreenshot() const { return AnyLoudPending(); }
    std::size_t PendingCount() const { return pending_.size(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Pending {
        std::string File;
        int Frames = 0;
        bool Quiet = false;
    };
    bool AnyLoudPending() const;
    void SaveScreenshot(const std::string& file);
    std::vector<Pending> pending_;
};

// Up while a screenshot is pending ("SAVING..."), and for a few seconds with a
// notice for the player (a save that failed, a save that can't be loaded).
class SavingIndicator : public engine::Component {
public:
    SavingIndicator();
    static constexpr float NOTICE_SECONDS = 4.0f;
    static constexpr float CONFIRMATION_SECONDS = 2.0f;

    engine::Handle<LoadingScene::LoadingText> loadingText;
    // Where notices are written.
    engine::Handle<engine::Text> noticeText;
    // The backings of the two, each up only while it has something to show.
    engine::Handle<engine::GameObject> savingPanel;
    engine::Handle<engine::GameObject> noticePanel;

    void Show();
    void Hide();
    void ShowNotice(const std::string& message) { ShowNoticeFor(message, NOTICE_SECONDS); }
    void ShowConfirmation(const std::string& message) { ShowNoticeFor(message, CONFIRMATION_SECONDS); }
    void ShowNoticeFor(const std::string& message, float seconds);
    bool IsShown() const { return shown_; }
    const std::string& Notice() const { return notice_; }

protected:
    void OnCreate() override;

private:
    void Apply();
    void ClearNotice();
    bool shown_ = false;
    std::string notice_;
    engine::ScheduledCallId noticeCall_ = 0;
};

}  // namespace Larkspur::Utils
