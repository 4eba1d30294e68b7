#pragma once
// The whole check of one compiled story: the static checks, then the exploration.
#include "checks.h"
#include "explorer.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace storycheck {

struct CheckOutcome {
    std::string Unreadable;  // why the story could not be read at all; empty when it could
    Report Problems;
    ExploreResult Explored;
};

CheckOutcome CheckStory(std::string_view compiledJson, const std::filesystem::path& assetsRoot,
                        const ExploreOptions& options = {});

}  // namespace storycheck
