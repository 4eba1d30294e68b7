// Playing a shipped story with the fuzz bytes as the player: each byte picks a
// choice, and some bytes save the state and restore it into a fresh story, which
// must play on as the original would. The story is read once per process into
// two stories that are reset for each input, since reading it is the slow part.
#include "harness.h"
#include "ink/story.h"

#include <cstdlib>
#include <string>

namespace {

const std::string& StoryText() {
    static const std::string text = [] {
        const char* file = std::getenv("FUZZ_STORY");
        return fuzz::ReadWholeFile(file ? file : MOONHOLLOW_ASSETS_DIR "/stories/Pimsy.json");
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ink::Story first(StoryText()), second(StoryText());
    static const std::string start = first.StateToJson();
    fuzz::Decisions next(data, size);
    ink::Story* story = &first;
    ink::Story* spare = &second;
    try {
        story->ResetState();
        if (story->StateToJson() != start) std::abort();  // a reset story is as good as a freshly read one
        story->SetRandomSeed(static_cast<int>(next.Next()));
        for (int turn = 0; turn < 60 && !next.Done(); ++turn) {
            while (story->CanContinue()) story->Continue();
            const auto& choices = story->CurrentChoices();
            if (choices.empty()) break;
            const unsigned pick = next.Next();
            if (pick >= 0xF0) {  // save here and go on in the other story from the saved state
                const std::string state = story->StateToJson();
                spare->ResetState();
                spare->LoadStateJson(state);
                if (spare->CurrentChoices().size() != choices.size()) std::abort();
                std::swap(story, spare);
            }
            story->ChooseChoiceIndex(static_cast<int>(pick % story->CurrentChoices().size()));
        }
    } catch (const ink::StoryError&) {}
    return 0;
}
