#pragma once
// Replacing a file so that readers see either the old or the new contents,
// never a half-written file: write a temporary file in the same folder, flush
// it to disk, then rename it over the target.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The same in two steps, for replacements that must land in a given order or
// whose flushes should overlap: Prepare writes and flushes the temporary file,
// Commit renames it over the target and makes the rename durable. Destroyed
// without a Commit, the temporary file is removed and the target is untouched.
class PendingFile {
public:
    static std::optional<PendingFile> Prepare(const std::filesystem::path& target, std::string_view contents,
                                              std::string* error = nullptr);
    // Without syncFolder the rename is made durable by the next flush of the
    // folder (a later Commit in the same folder), which saves one wait.
    bool Commit(std::string* error = nullptr, bool syncFolder = true);

    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&& other) noexcept;
    PendingFile(const PendingFile&) = delete;
    ~PendingFile();

private:
    PendingFile(std::filesystem::path target, std::filesystem::path temp)
        : target_(std::move(target)), temp_(std::move(temp)) {}
    std::filesystem::path target_, temp_;
};

// Creates the parent folder when missing. On failure the target is untouched,
// the temporary file is removed and `error` (if given) says what went wrong.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error = nullptr);

// The same for a writer that wants a file name (an image encoder, say): `write`
// fills the temporary file at the path it is given and returns false on failure.
// The file is then flushed to disk and renamed over the target.
bool ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<bool(const std::filesystem::path& temp)>& write,
                           std::string* error = nullptr);

}  // namespace engine
