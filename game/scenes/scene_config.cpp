/*
 * Builds the scene names from JSON on top of the struct's defaults. Load fetches the asset and
 * hands it to FromJson, which passes each key to Read, so callers get a filled config even when
 * the asset is missing or partly wrong.
 */
#include "scenes/scene_config.h"

#include "engine/assets.h"
#include "engine/log.h"

#include <nlohmann/json.hpp>

namespace Larkspur::SceneControl {

std::string SceneConfig::GetJournalSection(Moonhollow::JournalSections section) const {
    using Moonhollow::JournalSections;
    switch (section) {
    case JournalSections::CharacterSheet:
        return characterSheet;
    case JournalSections::StudentIndex:
        return studentIndex;
    case JournalSections::TeacherIndex:
        return teacherIndex;
    case JournalSections::Notes:
        return notesIndex;
    }
    return "";
}

namespace {

template <class V>
void Read(const nlohmann::json& json, const char* key, V& out) {
    // The target already holds its default, so an absent key needs no handling.
    auto it = json.find(key);
    if (it == json.end()) return;
    try {
        // A failed conversion throws before the assignment: a quiz value of 5 leaves "_Quiz" in
        // place. A list is replaced as a whole, and one element of the wrong type rejects all of
        // it.
        out = it->get<V>();
    } catch (const nlohmann::json::exception&) {
        engine::log::Error("SceneConfig: '{}' has a value of the wrong type; keeping '{}'.", key,
                           nlohmann::json(out).dump());
    }
}

}  // namespace

SceneConfig SceneConfig::FromJson(const nlohmann::json& json) {
    SceneConfig config;
    // On an array or a string, find would match nothing, and the defaults would be used without a
    // message.
    if (!json.is_object()) {
        engine::log::Error("SceneConfig: expected an object of scene names; using the defaults.");
        return config;
    }
    Read(json, "startSceneName", config.startSceneName);
    Read(json, "userInterfaceSceneNames", config.userInterfaceSceneNames);
    Read(json, "titleScreen", config.titleScreen);
    Read(json, "gameOverScreen", config.gameOverScreen);
    Read(json, "levelsPath", config.levelsPath);
    Read(json, "quiz", config.quiz);
    Read(json, "characterSheet", config.characterSheet);
    Read(json, "studentIndex", config.studentIndex);
    Read(json, "teacherIndex", config.teacherIndex);
    Read(json, "notesIndex", config.notesIndex);
    return config;
}

SceneConfig SceneConfig::Load(engine::Assets& assets, const std::string& path) {
    auto json = assets.LoadJson(path);
    return json ? FromJson(*json) : SceneConfig{};
}

}  // namespace Larkspur::SceneControl
