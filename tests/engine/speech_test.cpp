// The system voice is optional: without its library, or with a library that
// is not the speech client, it is absent with one clear reason in the log.
#include "engine/log.h"
#include "engine/speech.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemVoice, AbsentWithAReasonWhenTheLibraryIsMissingOrNotTheSpeechClient) {
    struct Case {
        const char* library;
        const char* reason;
    };
    for (const Case& c : {Case{"libmoonhollow-no-such-speech.so.2", "is not installed"},
                          Case{"libm.so.6", "lacks the speech functions"}}) {
        SCOPED_TRACE(c.library);
        LogCapture log;
        EXPECT_EQ(OpenSystemVoice("moonhollow-test", c.library), nullptr);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, c.reason));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

}  // namespace
}  // namespace engine
