// Saving killed at random instants: a child process saves and deletes tiny
// saves in a loop and is killed at once at a random moment; afterwards the
// index must parse and every save it lists must load into the story.
#include "engine/paths.h"
#include "saves/save_load.h"
#include "saves/save_state.h"
#include "support/flow.h"

#include <ink/story.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace moonhollow_test {
namespace {

namespace fs = std::filesystem;
using Larkspur::State::SaveState;
using Larkspur::Utils::SaveLoad;

[[noreturn]] void SaveForever(const std::string& state, unsigned seed) {
    engine::log::SetConsoleEnabled(false);
    SaveState store;
    std::mt19937 rng(seed);
    for (;;) {
        auto e = store.CreateSave("Pimsy");
        e.CreatedOn = "Saturday, 26 December 2026 01:50:07";
        e.SceneName = "Bedroom";
        e.Player = "Pimsy";
        SaveLoad::Save(e, state);
        auto saves = SaveLoad::GetSaveGames().saves;
        if (saves.size() > 8 || rng() % 3 == 0) SaveLoad::Delete(saves[rng() % saves.size()]);
    }
}

// A folder in memory where there is one: a kill tests the same steps there,
// and a flush to memory costs nothing, so a thousand trials take seconds.
fs::path MemoryFolder() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec))
        return fs::path("/dev/shm") / ("moonhollow-crash-" + std::to_string(::getpid()));
    return fs::temp_directory_path() / ("moonhollow-crash-" + std::to_string(::getpid()));
}

TEST(SaveCrashTest, AKilledSaveNeverLeavesATornIndexOrSave) {
    const fs::path dir = MemoryFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Cleanup {
        fs::path Dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(Dir, ec);
            engine::paths::OverrideDataDirectory(std::nullopt);
        }
    } cleanup{dir};
    engine::paths::OverrideDataDirectory(dir);
    const std::string compiled = FixtureStory("pimsy");
    std::string state;
    {
        ink::Story story(compiled);
        story.Continue();
        state = story.StateToJson();
    }
    std::mt19937 rng(20261226);
    constexpr int TRIALS = 1000;
    int listed = 0;
    std::set<std::string> checked;
    for (int trial = 0; trial < TRIALS; ++trial) {
        const unsigned seed = rng();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(state, seed);
        ::usleep(std::uniform_int_distribution<int>(0, 2000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        // Read as the game reads it: a torn index would be moved aside.
        std::ifstream in(dir / "index.dat", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!text.str().empty()) {
            auto index = SaveState::CreateFromJson(text.str());
            ASSERT_TRUE(index) << "trial " << trial << ": the index is torn: " << text.str();
            for (const auto& e : index->saves) {
                // A save file is never changed once written, so each is looked at once.
                if (!checked.insert(e.FileName).second) continue;
                ASSERT_EQ(SaveLoad::WhyNotLoadable(e), "") << "trial " << trial << ": " << e.FileName;
                ++listed;
            }
        }
    }
    // Spot check that the saves really load into the story, not only parse.
    for (const auto& e : SaveLoad::GetSaveGames().saves) {
        std::ifstream in(SaveLoad::GetSavePath(e), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ink::Story story(compiled);
        EXPECT_NO_THROW(story.LoadStateJson(text.str()));
    }
    for (auto& f : fs::directory_iterator(dir))
        EXPECT_FALSE(f.path().filename().string().starts_with("index.dat.corrupt")) << f.path();
    EXPECT_GT(listed, 0);  // the kills did land after some saves
}

}  // namespace
}  // namespace moonhollow_test
