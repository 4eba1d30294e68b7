/*
 * Answers questions about the window and the desktop through SDL, changes size, full screen and
 * vsync, and opens web addresses in an outside program. The window comes from the attached
 * renderer: while there is none, queries fall back to the desktop or to defaults, and size and
 * full-screen changes do nothing. An address has to pass IsOpenableUrl before SpawnDetached starts
 * the opener.
 */
#include "engine/platform/sdl_display.h"

#include "engine/log.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

namespace {

// prefix must be in lower case, as only s is folded. The cast is needed because tolower is
// undefined for negative char values.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // Something other than a slash must follow the scheme, so an address without a host fails.
    if (rest.empty() || rest.front() == '/' || url.size() > 2048) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// posix_spawnp looks the program up in PATH and runs no shell, so args arrive as they stand. It
// returns its error code rather than setting errno. True means only that the program started.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        log::Error("Cannot start {}: {}", program, std::strerror(rc));
        return false;
    }
    // Reap it when it ends, without holding up the game.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

SdlDisplay::SdlDisplay() : video_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

SdlDisplay::~SdlDisplay() {
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<DesktopRect> SdlDisplay::WindowPlacement() const {
    if (!window_) return std::nullopt;
    DesktopRect r;
    SDL_GetWindowPosition(window_, &r.X, &r.Y);
    SDL_GetWindowSize(window_, &r.Width, &r.Height);
    return r;
}

std::vector<DesktopRect> SdlDisplay::DesktopAreas() const {
    std::vector<DesktopRect> out;
    const int n = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumVideoDisplays() : 0;
    for (int i = 0; i < n; ++i) {
        SDL_Rect r{};
        // The usable area leaves out task bars; the full bounds stand in when it is not known.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
            out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

void SdlDisplay::AttachRenderer(Renderer* renderer) {
    renderer_ = renderer;
    window_ = renderer ? renderer->Window() : nullptr;
    // The base call stores the renderer's present setting without sending it back to the renderer.
    if (renderer_) Display::SetVSync(renderer_->VSync());
}

std::vector<Resolution> SdlDisplay::SupportedResolutions() const {
    std::vector<Resolution> out;
    // SDL gives a negative index when it cannot tell the display; the first one is used then.
    int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    int n = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumDisplayModes(display) : 0;
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        Resolution r{m.w, m.h, m.refresh_rate};
        // SDL can list one size and rate several times, once per pixel format.
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    // Smallest first, as a settings list reads.
    std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
        if (a.Width != b.Width) return a.Width < b.Width;
        if (a.Height != b.Height) return a.Height < b.Height;
        return a.RefreshRate < b.RefreshRate;
    });
    return out;
}

// Falls back step by step: window size, desktop mode, then 1280x720 at 60 Hz.
Resolution SdlDisplay::CurrentResolution() const {
    if (window_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_DisplayMode m{};
        int refresh = SDL_GetWindowDisplayMode(window_, &m) == 0 ? m.refresh_rate : 60;
        return {w, h, refresh};
    }
    SDL_DisplayMode m{};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &m) == 0) return {m.w, m.h, m.refresh_rate};
    return {1280, 720, 60};
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so both kinds of full screen count.
bool SdlDisplay::FullScreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlDisplay::SetResolution(int width, int height, bool fullScreen) {
    if (!window_ || width <= 0 || height <= 0) return;
    if (fullScreen) {
        // Full screen at the desktop's own mode; the interface scales to it.
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Full screen is left first, so that the size and centring apply to the window itself.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void SdlDisplay::SetFullScreen(bool fullScreen) {
    if (window_ && SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::Warning("Cannot switch full screen: {}", SDL_GetError());
}

bool SdlDisplay::IsMobile() const {
    if (forcedMobile_) return *forcedMobile_;
    std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

void SdlDisplay::SetVSync(bool on) {
    if (renderer_) renderer_->SetVSync(on);
    // Reads the setting back from the renderer, so the stored value is what the renderer reports
    // rather than what was asked.
    Display::SetVSync(renderer_ ? renderer_->VSync() : on);
}

bool SdlDisplay::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log::Warning("Not opening {}: only http and https addresses are opened", url);
        return false;
    }
    return SpawnDetached(opener_, {url});
}

}  // namespace engine
