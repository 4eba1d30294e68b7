#pragma once
// The scene names the scene controller works with, read from the data asset
// "SceneConfig" (assets/SceneConfig.json). Missing keys keep their defaults.
#include "data/enums.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Assets;
}

namespace Larkspur::SceneControl {

struct SceneConfig {
    static constexpr const char* ASSET_PATH = "SceneConfig";

    std::string startSceneName = "Start";
    std::vector<std::string> userInterfaceSceneNames = {"_UserInterface", "_Handbook"};
    std::string titleScreen = "Title";
    std::string gameOverScreen = "_GameOver";
    std::string levelsPath = "Levels";
    std::string quiz = "_Quiz";
    std::string characterSheet = "_CharacterSheet";
    std::string studentIndex = "_NPCIndex";
    std::string teacherIndex = "_TeacherIndex";
    std::string notesIndex = "_Notes";

    // The scene of a journal section; "" for a value outside the four.
    std::string GetJournalSection(Moonhollow::JournalSections section) const;

    // Values from JSON; a value of the wrong type is logged and keeps its default.
    static SceneConfig FromJson(const nlohmann::json& json);
    // The asset at `path`; the defaults (with the loader's warning) when it is missing.
    static SceneConfig Load(engine::Assets& assets, const std::string& path = ASSET_PATH);
};

}  // namespace Larkspur::SceneControl
