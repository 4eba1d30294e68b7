/*
 * Scene and template writers only build a relative path; one shared function makes its folders,
 * then writes the text over any earlier file of that name.
 */
#pragma once
// Writes scene and template files into a test's own assets folder.
#include <filesystem>
#include <fstream>
#include <string>

namespace moonhollow_test {

inline void WriteAsset(const std::filesystem::path& assets, const std::string& relative, const std::string& text) {
    auto file = assets / relative;
    // An ofstream makes no folders, so they must exist before the write.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

inline void WriteScene(const std::filesystem::path& assets, const std::string& name, const std::string& json) {
    WriteAsset(assets, "scenes/" + name + ".json", json);
}

inline void WriteTemplate(const std::filesystem::path& assets, const std::string& name, const std::string& json) {
    WriteAsset(assets, "scenes/templates/" + name + ".json", json);
}

}  // namespace moonhollow_test
