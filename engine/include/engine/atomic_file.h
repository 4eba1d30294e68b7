#pragma once
// Replacing a file so that readers see either the old or the new contents,
// never a half-written file: write a temporary file in the same folder, flush
// it to disk, then rename it over the target.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Creates the parent folder when missing. On failure the target is untouched,
// the temporary file is removed and `error` (if given) says what went wrong.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::string* error = nullptr);

// The same for a writer that wants a file name (an image encoder, say): `write`
// fills the temporary file at the path it is given and returns false on failure.
// The file is then flushed to disk and renamed over the target.
bool ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<bool(const std::filesystem::path& temp)>& write,
                           std::string* error = nullptr);

}  // namespace engine
