// Loading a saved state: any bytes load into the story or are one clean StateError
// that leaves the story as it was.
#include "harness.h"
#include "ink/story.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string& StoryText() {
    static const std::string text = [] {
        std::ifstream in(MOONHOLLOW_ASSETS_DIR "/stories/Pimsy.json", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ink::Story fresh(StoryText());
    static const std::string start = fresh.StateToJson();
    ink::Story story(StoryText());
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
