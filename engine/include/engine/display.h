#pragma once
// The display the game runs on: resolutions, full screen, frame rate, platform kind,
// quitting and opening web addresses. The SDL backend implements it for real; the
// headless one answers with fixed values for tests.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;

struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 60;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// A rectangle on the desktop, in points: where a window is, a screen's usable area.
struct DesktopRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

class Display {
public:
    virtual ~Display() = default;

    virtual std::vector<Resolution> SupportedResolutions() const = 0;
    virtual Resolution CurrentResolution() const = 0;
    virtual bool FullScreen() const = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    // Phones and tablets.
    virtual bool IsMobile() const = 0;
    // Frames per second the loop aims at; 0 or less means as fast as possible / vsync.
    virtual int TargetFrameRate() const { return targetFrameRate_; }
    virtual void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    virtual bool VSync() const { return vsync_; }
    virtual void SetVSync(bool on) { vsync_ = on; }
    // Opens a web address in the user's browser. Returns false when it could not.
    virtual bool OpenUrl(const std::string& url) = 0;
    // The drawing the display now shows (null: none); a window's display controls its window.
    virtual void AttachRenderer(Renderer*) {}
    // Where the window is now, full screen or not; none without a window.
    virtual std::optional<DesktopRect> WindowPlacement() const { return std::nullopt; }
    // The usable area of each screen (without panels and docks); empty when not known.
    virtual std::vector<DesktopRect> DesktopAreas() const { return {}; }

    // Asks the application to quit at the end of the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    int targetFrameRate_ = 60;
    bool vsync_ = true;
    bool quitRequested_ = false;
};

// Fixed answers: 1920x1080 windowed, not mobile. Tests can flip the platform kind
// and see what was asked of it.
class HeadlessDisplay : public Display {
public:
    std::vector<Resolution> SupportedResolutions() const override;
    Resolution CurrentResolution() const override { return current_; }
    bool FullScreen() const override { return fullScreen_; }
    void SetResolution(int width, int height, bool fullScreen) override;
    void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    bool IsMobile() const override { return mobile_; }
    void SetMobile(bool mobile) { mobile_ = mobile; }
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    // A window to report, as if one had been opened and moved there (none by default).
    std::optional<DesktopRect> WindowPlacement() const override { return placement_; }
    void PlaceWindow(std::optional<DesktopRect> placement) { placement_ = placement; }

private:
    std::optional<DesktopRect> placement_;
    Resolution current_{1920, 1080, 60};
    bool fullScreen_ = false;
    bool mobile_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
