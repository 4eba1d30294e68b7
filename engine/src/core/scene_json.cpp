#include "scene_json.h"

#include "internal.h"

#include "engine/data_file.h"
#include "engine/scene_format.h"

namespace engine::detail {

SceneJson ReadSceneJson(const std::filesystem::path& file) {
    std::string error;
    auto text = data_file::Read(file, error);
    if (!text) throw SceneLoadError(file.string(), "", "", "the file cannot be read: it " + error);
    try {
        return data_file::ParseJsonInArena(*text);
    } catch (const data_file::TooDeep& e) {
        throw SceneLoadError(file.string(), "", "", std::string("not a usable scene: ") + e.what());
    } catch (const nlohmann::json::exception& e) {  // malformed text, or a number beyond any type (1E9999999999)
        throw SceneLoadError(file.string(), "", "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace engine::detail
