#pragma once
// Assets loaded by path from the assets folder, cached.
//
// A path "A/B" names assets/A/B.<ext>, the first that exists of .json, .svg, .png,
// .jpg (or of the extensions given). A missing path gives an empty result and one
// warning naming it. Paths that would leave the assets folder ("..", absolute) are
// refused the same way.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// True when a relative asset path stays inside the assets folder (no "..", not absolute).
bool IsSafeAssetPath(std::string_view path);

class Assets {
public:
    static const std::vector<std::string>& DEFAULT_EXTENSIONS();  // .json .svg .png .jpg

    explicit Assets(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // The file for `path`, or nothing (no warning: use it to probe).
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 const std::vector<std::string>& extensions) const;

    // Parsed JSON (comments allowed), cached by path. Null when missing or malformed
    // (malformed gives an error naming the file).
    std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    // Raw file contents, cached by path.
    std::shared_ptr<const std::string> LoadBytes(std::string_view path);

    // Any other kind of asset (textures, sounds...): `load` turns the resolved file into a
    // T, or returns null when it cannot (it logs why). Results are cached by (T, path).
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path, const std::vector<std::string>& extensions,
                                  const std::function<std::shared_ptr<const T>(const std::filesystem::path&)>& load) {
        auto any =
            LoadAny(std::type_index(typeid(T)), path, extensions,
                    [&](const std::filesystem::path& file) -> std::shared_ptr<const void> { return load(file); });
        return std::static_pointer_cast<const T>(any);
    }

    // Forgets every cached asset (memory pressure, asset reload in development).
    void ClearCache();

private:
    std::shared_ptr<const void> LoadAny(
        std::type_index type, std::string_view path, const std::vector<std::string>& extensions,
        const std::function<std::shared_ptr<const void>(const std::filesystem::path&)>& load);
    void WarnMissing(std::string_view path, const std::vector<std::string>& extensions);

    std::filesystem::path root_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>, std::less<>> cache_;
    std::set<std::string, std::less<>> warnedMissing_;
};

}  // namespace engine
