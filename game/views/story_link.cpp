/*
 * Answers the views' questions about the story from the current StoryStatus, read afresh on each
 * call.
 */
#include "views/story_link.h"

#include "events/story_status.h"

namespace Larkspur::Moonhollow::StoryLink {

std::string CurrentPlayer() { return StoryStatus::Current().Player; }

bool MapOpen() { return StoryStatus::Current().MapOpen(); }

std::size_t ChoiceCount() { return StoryStatus::Current().ChoiceCount; }

}  // namespace Larkspur::Moonhollow::StoryLink
