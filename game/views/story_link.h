#pragma once
// What the views read of the story as the driver publishes it (StoryStatus): the protagonist, whether the
// map is open, and the choices on offer. Neutral answers (empty, closed, none)
// when no story driver or no loaded story exists.
#include <cstddef>
#include <string>

namespace Larkspur::Moonhollow::StoryLink {

std::string CurrentPlayer();
bool MapOpen();
// Choices the loaded story offers now; 0 without a loaded story.
std::size_t ChoiceCount();

}  // namespace Larkspur::Moonhollow::StoryLink
