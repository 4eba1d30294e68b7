/*
 * Finds the per-user config and data folders by the XDG rules: an override first, then the XDG
 * variable, then a folder under the home directory. It only works out paths and creates nothing on
 * disk. With HOME=/h, no XDG_CONFIG_HOME and the default name, the config folder is
 * /h/.config/moonhollow.
 */
#include "engine/paths.h"

#include "engine/log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine::paths {

namespace {

struct State {
    std::string app = "moonhollow";
    std::optional<std::filesystem::path> config;
    std::optional<std::filesystem::path> data;
};

State& state() {
    static State s;
    return s;
}

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME: ask the user database, as a login shell would.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit. The entry's strings point into this buffer, so it
    // must outlive them.
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    log::Warning("No home folder is known; keeping user files in the current folder.");
    return std::filesystem::current_path();
}

std::filesystem::path XdgHome(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value && *value) {
        std::filesystem::path p(value);
        // A relative value is ignored, as the XDG rules ask.
        if (p.is_absolute()) return p;
    }
    return HomeDirectory() / fallbackUnderHome;
}

}  // namespace

void SetApplicationName(std::string name) { state().app = std::move(name); }
const std::string& ApplicationName() { return state().app; }

std::filesystem::path ConfigDirectory() {
    // An override is used as it stands, without the application name.
    if (state().config) return *state().config;
    return XdgHome("XDG_CONFIG_HOME", ".config") / state().app;
}

std::filesystem::path DataDirectory() {
    if (state().data) return *state().data;
    return XdgHome("XDG_DATA_HOME", ".local/share") / state().app;
}

void OverrideConfigDirectory(std::optional<std::filesystem::path> dir) { state().config = std::move(dir); }
void OverrideDataDirectory(std::optional<std::filesystem::path> dir) { state().data = std::move(dir); }

}  // namespace engine::paths
