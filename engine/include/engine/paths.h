#pragma once
// Per-user folders, following the XDG base directory rules:
//   configuration  $XDG_CONFIG_HOME/<app>  or  ~/.config/<app>
//   data (saves)   $XDG_DATA_HOME/<app>    or  ~/.local/share/<app>
// An XDG variable that is unset, empty or not an absolute path is ignored, as
// the rules ask. Tests point either folder somewhere else with the overrides.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::paths {

// The subfolder used under the XDG homes; "moonhollow" unless changed.
void SetApplicationName(std::string name);
const std::string& ApplicationName();

std::filesystem::path ConfigDirectory();
std::filesystem::path DataDirectory();

// Replace a folder for the rest of the run (or until reset with nullopt).
void OverrideConfigDirectory(std::optional<std::filesystem::path> dir);
void OverrideDataDirectory(std::optional<std::filesystem::path> dir);

}  // namespace engine::paths
