/*
 * Queues a screenshot for a save, captures it some frames later, and shows the player a saving
 * panel and short notices meanwhile. TakeScreenshot raises BeforeScreenshot, which shows the
 * SavingIndicator; OnUpdate counts frames, hands the capture to the renderer and raises
 * AfterScreenshot, which hides it. Quiet requests use the same queue without these events. The
 * indicator keeps its saving flag and its notice apart, and Apply turns both into what is visible.
 */
#include "saves/screenshot_manager.h"

#include "engine/fields.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "events/audio_events.h"
#include "events/ui_events.h"
#include "saves/save_load_events.h"
#include "scenes/loading_text.h"

#include <filesystem>
#include <system_error>

namespace Larkspur::Utils {

namespace fs = std::filesystem;

namespace {
// Registration happens as a side effect of initialising these constants, so they are needed
// although nothing here reads them.
const auto MANAGER =
    ScreenShotManager::RegisterFields(engine::RegisterComponent<ScreenShotManager>("ScreenShotManager"));
const auto INDICATOR = engine::RegisterComponent<SavingIndicator>("SavingIndicator")
                           .Field("loadingText", &SavingIndicator::loadingText)
                           .Field("noticeText", &SavingIndicator::noticeText)
                           .Field("savingPanel", &SavingIndicator::savingPanel)
                           .Field("noticePanel", &SavingIndicator::noticePanel);
}  // namespace

// ScreenShotManager

std::string ScreenShotManager::ScreenshotFolder() { return (engine::paths::DataDirectory() / "screenshots").string(); }

void ScreenShotManager::OnCreate() { Singleton<ScreenShotManager>::OnCreate(); }

std::string ScreenShotManager::GetScreenShotName(const std::string& fileName) { return ScreenShotPath(fileName); }

// Makes the folder as well, even when the path is wanted for a deletion. The save's extension
// stays in the name: "quick-1.sav" becomes "screen-quick-1.sav.jpg". If the folder can't be made,
// the path is returned all the same.
std::string ScreenShotManager::ScreenShotPath(const std::string& fileName) {
    const std::string folder = ScreenshotFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) engine::log::Warning("Can't make the screenshot folder {}: {}", folder, ec.message());
    return folder + "/screen-" + fileName + ".jpg";
}

std::string ScreenShotManager::GetScreenShotNameFromSave(const State::SaveGameIndexEntry& saveIndex) {
    return GetScreenShotName(saveIndex.FileName);
}

void ScreenShotManager::TakeScreenshot(const State::SaveGameIndexEntry& saveIndex) {
    BeforeScreenshot.Raise();
    Events::AudioEvents::Click();
    pending_.push_back({GetScreenShotName(saveIndex.FileName), 0});
}

// Raises no event and plays no click, so the indicator stays as it is; the third value marks the
// request as quiet.
void ScreenShotManager::TakeQuietScreenshot(const State::SaveGameIndexEntry& saveIndex) {
    pending_.push_back({GetScreenShotName(saveIndex.FileName), 0, true});
}

void ScreenShotManager::OnUpdate() {
    if (pending_.empty()) return;
    for (auto& p : pending_) ++p.Frames;
    // New requests join the back at 0 and all counts rise together, so the front one has waited
    // longest and testing it alone is enough. Several can fall due in one update.
    while (!pending_.empty() && pending_.front().Frames >= CAPTURE_DELAY_FRAMES) {
        // Both values are taken out first, because the erase destroys the element they come from.
        std::string file = std::move(pending_.front().File);
        const bool quiet = pending_.front().Quiet;
        pending_.erase(pending_.begin());
        SaveScreenshot(file);
        // The menu comes back once the last capture it stepped aside for has been handed over.
        if (!quiet && !AnyLoudPending()) AfterScreenshot.Raise();
    }
}

bool ScreenShotManager::AnyLoudPending() const {
    for (const auto& p : pending_)
        if (!p.Quiet) return true;
    return false;
}

void ScreenShotManager::SaveScreenshot(const std::string& file) {
    if (auto* graphics = engine::Graphics::For(GetRuntime())) {
        // The callback holds its own copy of the path, since the caller's string is a local that
        // ends with its loop pass.
        graphics->GetRenderer().RequestCapture(file, [file](bool ok) {
            if (!ok) engine::log::Warning("The screenshot {} could not be written.", file);
        });
    } else {
        // Just a warning: OnUpdate still raises AfterScreenshot, so the indicator does not stay up
        // when nothing is drawn.
        engine::log::Warning("Nothing is drawn, so no screenshot is taken for {}.", file);
    }
}

void ScreenShotManager::DeleteScreenShot(const std::string& saveFileName) { DeleteScreenShotFile(saveFileName); }

void ScreenShotManager::DeleteScreenShotFile(const std::string& saveFileName) {
    const std::string path = ScreenShotPath(saveFileName);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        fs::remove(path, ec);
        if (ec) engine::log::Warning("Could not delete the screenshot {}: {}", path, ec.message());
        return;
    }
    engine::log::Warning("Could not find a save game to delete associated with the saved game at {}", saveFileName);
}

// SavingIndicator

void SavingIndicator::OnCreate() {
    shown_ = false;
    Apply();
}

// The capture events drive the saving panel and the notice events drive the text, so either can be
// visible without the other.
SavingIndicator::SavingIndicator() {
    Subscribe(ScreenShotManager::BeforeScreenshot, this, &SavingIndicator::Show);
    Subscribe(ScreenShotManager::AfterScreenshot, this, &SavingIndicator::Hide);
    Subscribe(Events::SaveLoadEvents::OnNotice, this, &SavingIndicator::ShowNotice);
    Subscribe(Events::UIEvents::OnNotice, this, &SavingIndicator::ShowNotice);
    Subscribe(Events::UIEvents::OnConfirm, this, &SavingIndicator::ShowConfirmation);
}

void SavingIndicator::Show() {
    shown_ = true;
    if (loadingText) loadingText->StartTyping();
    Apply();
}

void SavingIndicator::Hide() {
    shown_ = false;
    if (loadingText) loadingText->StopTyping();
    Apply();
}

void SavingIndicator::ShowNoticeFor(const std::string& message, float seconds) {
    notice_ = message;
    // Without this the older timer would clear the newer text: a notice shown 3 seconds into a
    // 4-second one would vanish after 1 second.
    if (noticeCall_) CancelScheduled(noticeCall_);
    noticeCall_ = ScheduleOnce([this] { ClearNotice(); }, seconds);
    Apply();
}

void SavingIndicator::ClearNotice() {
    // Zero means no call is pending, so the next notice does not try to cancel one that has
    // already run.
    noticeCall_ = 0;
    notice_.clear();
    Apply();
}

// Works from shown_ and notice_ alone, so it can be called after any change. Without a savingPanel
// the loading text's own object is switched instead. The canvas stays on while either part is
// needed: a notice after a finished capture keeps it enabled with the saving panel off.
void SavingIndicator::Apply() {
    if (noticeText) noticeText->SetText(notice_);
    if (savingPanel)
        savingPanel->SetActive(shown_);
    else if (loadingText)
        loadingText->Object().SetActive(shown_);
    if (noticePanel) noticePanel->SetActive(!notice_.empty());
    if (auto* canvas = Object().GetComponent<engine::Canvas>()) canvas->SetEnabled(shown_ || !notice_.empty());
}

}  // namespace Larkspur::Utils
