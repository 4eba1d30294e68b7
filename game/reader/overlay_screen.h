#pragma once
// Opening a reader's screen over the game: with a click, and with the story
// paused and the sidebar away while it is up when `overStory` is set.
#include <string>

namespace Larkspur::Moonhollow::OverlayScreen {

void Open(const std::string& scene, bool overStory);
void Close(const std::string& scene, bool overStory);

}  // namespace Larkspur::Moonhollow::OverlayScreen
