#pragma once
// The display of a desktop window through SDL: resolutions, full screen, vertical
// sync, the window's place on the desktop, and opening web addresses in the system
// browser. Video is started as long as it lives, so the desktop can be asked about
// before the window opens.
#include "engine/display.h"

#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace engine {

class Renderer;

class SdlDisplay : public Display {
public:
    SdlDisplay();
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    // The window and renderer it controls; until then it answers from the desktop.
    void AttachRenderer(Renderer* renderer) override;

    std::vector<Resolution> SupportedResolutions() const override;
    Resolution CurrentResolution() const override;
    bool FullScreen() const override;
    void SetResolution(int width, int height, bool fullScreen) override;
    void SetFullScreen(bool fullScreen) override;
    bool IsMobile() const override;
    // Tests and touch-first trials on a desktop: answer IsMobile with this.
    void ForceMobile(std::optional<bool> mobile) { forcedMobile_ = mobile; }
    void SetVSync(bool on) override;
    bool OpenUrl(const std::string& url) override;
    std::optional<DesktopRect> WindowPlacement() const override;
    std::vector<DesktopRect> DesktopAreas() const override;

    // The program that opens addresses; it gets the address as its only argument.
    void SetOpener(std::string program) { opener_ = std::move(program); }

private:
    bool video_ = false;
    Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::optional<bool> forcedMobile_;
    std::string opener_ = "xdg-open";
};

// Only http and https addresses, without blanks or control characters, are
// handed to the browser.
bool IsOpenableUrl(std::string_view url);

// Starts a program with exactly these arguments (no shell in between) and does
// not wait for it; false when it cannot be started.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace engine
