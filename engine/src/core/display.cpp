/*
 * Stands in for a screen by remembering the last accepted size and full-screen flag, and by
 * recording each URL it is asked to open.
 */
#include "engine/display.h"

#include "engine/log.h"

namespace engine {

std::vector<Resolution> HeadlessDisplay::SupportedResolutions() const {
    return {{1280, 720, 60}, {1366, 768, 60}, {1600, 900, 60}, {1920, 1080, 60}};
}

void HeadlessDisplay::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        log::Warning("Ignoring the resolution {}x{}.", width, height);
        return;
    }
    // Callers give no refresh rate, so the present one carries over.
    current_ = {width, height, current_.RefreshRate};
    fullScreen_ = fullScreen;
}

bool HeadlessDisplay::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

}  // namespace engine
