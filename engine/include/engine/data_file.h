#pragma once
// Reading files that come from outside the program (assets, preferences, saves,
// stories) with bounds: regular files only, a size cap, and JSON nested no deeper
// than the code that walks it can follow. A folder, a device such as /dev/zero or
// a pipe is refused at once instead of blocking or reading without end.
#include "engine/json_arena.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::data_file {

// Large enough for any story, scene or save the game will meet (the largest
// shipped story is under 1 MB); small enough that a wrong file fails fast.
inline constexpr std::uintmax_t MAX_BYTES = 256ull << 20;
// Objects and arrays inside each other; every JSON reader of the program uses it.
inline constexpr int MAX_JSON_DEPTH = 400;

// The whole file, or none with the reason in error ("is a folder, not a file",
// "is 300000000 bytes, more than the 268435456 a data file may have", ...).
std::optional<std::string> Read(const std::filesystem::path& file, std::string& error,
                                std::uintmax_t maxBytes = MAX_BYTES);

// A parse that gives up at MAX_JSON_DEPTH levels of nesting.
struct TooDeep : std::runtime_error {
    using runtime_error::runtime_error;
};
// Throws nlohmann::json::parse_error for malformed text and TooDeep for nesting
// beyond the limit; comments are allowed when asked for.
nlohmann::json ParseJson(std::string_view text, bool allowComments = true);
// The same, giving a discarded value (is_discarded()) instead of throwing.
nlohmann::json ParseJsonOrDiscard(std::string_view text, bool allowComments = true);
// The same as ParseJson, the tree made in the current JsonArena (see json_arena.h):
// for large files.
ArenaJson ParseJsonInArena(std::string_view text, bool allowComments = true);

}  // namespace engine::data_file
