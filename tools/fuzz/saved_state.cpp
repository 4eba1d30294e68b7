// Loading a saved state: any bytes load into the story or are one clean StateError
// that leaves the story as it was. The story is read once per process and reset
// for each input: reading the shipped story is far slower than anything after.
#include "harness.h"
#include "ink/story.h"

#include <cstdlib>
#include <string>

namespace {

const std::string& StoryText() {
    static const std::string text = fuzz::ReadWholeFile(MOONHOLLOW_ASSETS_DIR "/stories/Pimsy.json");
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ink::Story story(StoryText());
    static const std::string start = story.StateToJson();
    story.ResetState();
    if (story.StateToJson() != start) std::abort();  // a reset story is as good as a freshly read one
    try {
        story.LoadStateJson(fuzz::Text(data, size));
    } catch (const ink::StateError&) {
        if (story.StateToJson() != start) std::abort();  // a refused state changes nothing
        return 0;
    }
    try {
        for (int i = 0; i < 50 && story.CanContinue(); ++i) story.Continue();
        if (!story.CurrentChoices().empty()) story.ChooseChoiceIndex(0);
        for (int i = 0; i < 50 && story.CanContinue(); ++i) story.Continue();
    } catch (const ink::StoryError&) {}
    return 0;
}
