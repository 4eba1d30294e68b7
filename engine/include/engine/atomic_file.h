#pragma once
// Replacing a file so that readers see either the old or the new contents,
// never a half-written file: write a temporary file in the same folder, flush
// it to disk, then rename it over the target.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Creates the parent folder when missing. On failure the target is untouched,
// the temporary file is removed and `error` (if given) says what went wrong.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::string* error = nullptr);

}  // namespace engine
