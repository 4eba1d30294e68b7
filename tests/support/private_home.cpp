// Every test program runs under a home of its own, made when it starts and
// removed when it ends, so no test can reach the player's real preferences,
// saves or screenshots: not under ctest, and not when a test program is run by
// hand. The XDG folders are pointed into it too, since a machine that sets them
// would otherwise win over HOME.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateHome {
public:
    PrivateHome() {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) base = "/tmp";
        std::string pattern = (base / "moonhollow-test-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("cannot make a private home for the tests");
            std::abort();  // running on would write into the real home
        }
        dir_ = pattern;
        ::setenv("HOME", dir_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dir_ / ".config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir_ / ".local/share").c_str(), 1);
    }
    ~PrivateHome() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    std::filesystem::path dir_;
};

const PrivateHome home;

}  // namespace
