/*
 * Checks how the configuration and data folders follow from HOME and the two XDG variables, and
 * that an override comes before them. Each parameterised case sets the environment through scoped
 * guards, asks for both folders and compares whole paths. The environment and the overrides belong
 * to the process, so a test has to undo what it sets.
 */
#include "engine/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // getenv gives null for an unset variable; old_ then stays empty and the destructor unsets
        // the variable again. The value is copied because a later setenv may invalidate the
        // pointer.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

private:
    void Set(const std::optional<std::string>& v) {
        if (v)
            ::setenv(name_, v->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Not a copy: the name must outlive the guard, as string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

struct XdgCase {
    const char* name;
    std::optional<std::string> xdgConfig, xdgData;
    std::string expectedConfig, expectedData;
};
void PrintTo(const XdgCase& c, std::ostream* os) { *os << c.name; }

class XdgPaths : public ::testing::TestWithParam<XdgCase> {};

TEST_P(XdgPaths, FollowTheBaseDirectoryRules) {
    const auto& c = GetParam();
    // A fixed HOME keeps the expected fallback paths the same whoever runs the test.
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv config("XDG_CONFIG_HOME", c.xdgConfig);
    ScopedEnv data("XDG_DATA_HOME", c.xdgData);
    EXPECT_EQ(engine::paths::ConfigDirectory(), c.expectedConfig);
    EXPECT_EQ(engine::paths::DataDirectory(), c.expectedData);
}

INSTANTIATE_TEST_SUITE_P(Env, XdgPaths,
                         ::testing::Values(XdgCase{"Unset", std::nullopt, std::nullopt,
                                                   "/home/player/.config/moonhollow",
                                                   "/home/player/.local/share/moonhollow"},
                                           XdgCase{"Absolute", "/cfg", "/dat", "/cfg/moonhollow", "/dat/moonhollow"},
                                           XdgCase{"EmptyIsIgnored", "", "", "/home/player/.config/moonhollow",
                                                   "/home/player/.local/share/moonhollow"},
                                           XdgCase{"RelativeIsIgnored", "cfg", "dat", "/home/player/.config/moonhollow",
                                                   "/home/player/.local/share/moonhollow"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Paths, OverridesWinUntilReset) {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    engine::paths::OverrideConfigDirectory("/tmp/test-config");
    engine::paths::OverrideDataDirectory("/tmp/test-data");
    EXPECT_EQ(engine::paths::ConfigDirectory(), "/tmp/test-config");
    EXPECT_EQ(engine::paths::DataDirectory(), "/tmp/test-data");
    // Overrides would last beyond this test; nullopt clears them, and the folder comes from /cfg
    // again.
    engine::paths::OverrideConfigDirectory(std::nullopt);
    engine::paths::OverrideDataDirectory(std::nullopt);
    EXPECT_EQ(engine::paths::ConfigDirectory(), "/cfg/moonhollow");
}

}  // namespace
