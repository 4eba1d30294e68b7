// The story loader: any bytes are a story or one clean LoadError.
#include "harness.h"
#include "ink/story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ink::Story story(fuzz::Text(data, size));
        // A story that loads is played a few lines: the loader's promises are checked by use.
        for (int i = 0; i < 20 && story.CanContinue(); ++i) story.Continue();
    } catch (const ink::LoadError&) {
    } catch (const ink::StoryError&) {}
    return 0;
}
