#include "scene_json.h"

#include "internal.h"

#include "engine/data_file.h"
#include "engine/scene_format.h"

namespace engine::detail {

namespace {
thread_local std::pmr::memory_resource* current = nullptr;
}

std::pmr::memory_resource& JsonArena::Current() {
    if (!current) throw std::logic_error("a scene parse tree is made outside its arena");
    return *current;
}

JsonArena::Scope::Scope() : resource_(64 * 1024), outer_(current) { current = &resource_; }

JsonArena::Scope::~Scope() { current = outer_; }

SceneJson ReadSceneJson(const std::filesystem::path& file) {
    std::string error;
    auto text = data_file::Read(file, error);
    if (!text) throw SceneLoadError(file.string(), "", "", "the file cannot be read: it " + error);
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, SceneJson::parse_event_t event, SceneJson&) {
        if ((event == SceneJson::parse_event_t::object_start || event == SceneJson::parse_event_t::array_start) &&
            depth >= data_file::MAX_JSON_DEPTH)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        SceneJson parsed = SceneJson::parse(*text, limit, true, true);
        if (tooDeep)
            throw SceneLoadError(
                file.string(), "", "",
                "not a usable scene: nested more than " + std::to_string(data_file::MAX_JSON_DEPTH) + " levels deep");
        return parsed;
    } catch (const nlohmann::json::exception& e) {  // malformed text, or a number beyond any type (1E9999999999)
        throw SceneLoadError(file.string(), "", "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace engine::detail
