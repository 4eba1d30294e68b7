/*
 * Loads files below one root folder by extensionless path and shares the results. LoadAny does the
 * common work: it checks the cache, has Resolve try the extensions in order, and runs the given
 * read function on the file found. LoadBytes and LoadJson supply those functions. A null result
 * means the path was refused, missing, unreadable or malformed, and the next call tries again.
 */
#include "engine/assets.h"

#include "engine/data_file.h"

#include "engine/log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

// Asset paths come from data (story lines, scene files); keep them inside the folder.
bool IsSafeAssetPath(std::string_view path) {
    // The backslash is tested by hand because std::filesystem treats it as an ordinary character
    // on POSIX systems.
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::filesystem::path p{std::string(path)};
    if (p.has_root_name() || p.has_root_directory()) return false;
    // Whole components are compared: "a..b/c" passes, while "a/../b" is refused even though it
    // would stay inside.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

namespace {

std::string ListExtensions(const std::vector<std::string>& exts) {
    std::string s;
    for (auto& e : exts) s += (s.empty() ? "" : ", ") + e;
    return s;
}

}  // namespace

const std::vector<std::string>& Assets::DEFAULT_EXTENSIONS() {
    // The order is the priority: where both exist, "icon" gives icon.json rather than icon.png.
    static const std::vector<std::string> EXTS = {".json", ".svg", ".png", ".jpg"};
    return EXTS;
}

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path) const {
    return Resolve(path, DEFAULT_EXTENSIONS());
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path,
                                                     const std::vector<std::string>& extensions) const {
    if (!IsSafeAssetPath(path)) return std::nullopt;
    std::error_code ec;
    for (auto& ext : extensions) {
        // Appended, not replaced, so "map.v2" becomes map.v2.json.
        std::filesystem::path file = root_ / (std::string(path) + ext);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

void Assets::WarnMissing(std::string_view path, const std::vector<std::string>& extensions) {
    // Keyed by path alone: a later miss with other extensions stays silent, and ClearCache does
    // not reset it.
    if (warnedMissing_.count(path)) return;
    warnedMissing_.emplace(path);
    if (!IsSafeAssetPath(path))
        log::Warning("Asset path '{}' is not allowed: it must stay inside the assets folder.", path);
    else
        log::Warning("Asset not found: '{}' (looked for {} in {}).", path, ListExtensions(extensions), root_.string());
}

std::shared_ptr<const void> Assets::LoadAny(
    std::type_index type, std::string_view path, const std::vector<std::string>& extensions,
    const std::function<std::shared_ptr<const void>(const std::filesystem::path&)>& load) {
    // The type is part of the key, so the same file held as bytes and as JSON makes two entries,
    // and a void pointer is not handed back as the wrong type.
    auto key = std::make_pair(type, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto file = Resolve(path, extensions);
    if (!file) {
        WarnMissing(path, extensions);
        return nullptr;
    }
    auto value = load(*file);
    // Failures are not cached so that a fixed file loads on the next try.
    if (value) cache_.emplace(std::move(key), value);
    return value;
}

std::shared_ptr<const std::string> Assets::LoadBytes(std::string_view path) {
    return Load<std::string>(path, DEFAULT_EXTENSIONS(), [](const std::filesystem::path& file) {
        std::string error;
        auto bytes = data_file::Read(file, error);
        if (!bytes) {
            log::Error("Asset file '{}' cannot be read: it {}.", file.string(), error);
            // Spelled out so that both returns give the lambda one type.
            return std::shared_ptr<const std::string>();
        }
        return std::make_shared<const std::string>(std::move(*bytes));
    });
}

std::shared_ptr<const nlohmann::json> Assets::LoadJson(std::string_view path) {
    static const std::vector<std::string> JSON_ONLY = {".json"};
    return Load<nlohmann::json>(path, JSON_ONLY, [](const std::filesystem::path& file) {
        std::string error;
        auto text = data_file::Read(file, error);
        if (!text) {
            log::Error("Asset file '{}' cannot be read: it {}.", file.string(), error);
            return std::shared_ptr<const nlohmann::json>();
        }
        try {
            // An exception from parsing becomes a logged error and null, which LoadAny does not
            // cache.
            return std::make_shared<const nlohmann::json>(data_file::ParseJson(*text));
        } catch (const std::exception& e) {
            log::Error("Asset file '{}' is not valid JSON: {}", file.string(), e.what());
            return std::shared_ptr<const nlohmann::json>();
        }
    });
}

// Assets still held elsewhere stay valid through their shared pointers; the next load reads the
// file again.
void Assets::ClearCache() { cache_.clear(); }

}  // namespace engine
