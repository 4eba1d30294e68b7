#pragma once
// The parse tree of a scene or template file, made in the arena of the
// JsonArena::Scope that reads it: a scene of thousands of objects is a tree of
// tens of thousands of values.
#include "engine/json_arena.h"

#include <filesystem>

namespace engine::detail {

using SceneJson = ArenaJson;

// Reads and parses a scene or template file within the data file limits;
// throws SceneLoadError for a file that cannot be read or is not JSON.
SceneJson ReadSceneJson(const std::filesystem::path& file);

}  // namespace engine::detail
