// The system voice through the speech client's interface, loaded at run time:
// texts reach the service in order, an urgent one first silences the last, a
// service that stops answering holds up neither a frame nor the game's exit,
// and without the library (or with one that is not the speech client) the
// voice is absent with one clear reason in the log.
#include "engine/log.h"
#include "engine/speech.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The stand-in's own record of the calls it got, read through its test functions.
class FakeClient {
public:
    FakeClient() : handle_(dlopen(FAKE_SPEECH_CLIENT, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) throw std::runtime_error(dlerror());
        calls_ = reinterpret_cast<int (*)(char*, int)>(dlsym(handle_, "fake_speech_calls"));
        release_ = reinterpret_cast<void (*)()>(dlsym(handle_, "fake_speech_release"));
        // The library stays loaded between tests while a voice holds it.
        reinterpret_cast<void (*)()>(dlsym(handle_, "fake_speech_reset"))();
    }
    ~FakeClient() {
        Release();  // a worker still waiting in the service may finish
        dlclose(handle_);
    }
    // The service answers again.
    void Release() { release_(); }
    // The calls so far, once `count` of them have come (or two seconds passed).
    std::string Calls(int count) {
        char buffer[4096];
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (calls_(buffer, sizeof buffer) < count && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return buffer;
    }

private:
    void* handle_;
    int (*calls_)(char*, int);
    void (*release_)();
};

TEST(SystemVoice, TextsReachTheServiceInOrderAndAnUrgentOneSilencesTheLastFirst) {
    FakeClient client;
    {
        auto voice = OpenSystemVoice("moonhollow-test", FAKE_SPEECH_CLIENT);
        ASSERT_NE(voice, nullptr);
        voice->Say("The alarm rings.", SpeechUrgency::Queue);
        client.Calls(2);
        voice->Say("New", SpeechUrgency::Interrupt);
        client.Calls(4);
        voice->Say("", SpeechUrgency::Queue);  // nothing to say: no call
        voice->Stop();
        client.Calls(5);
    }
    EXPECT_EQ(client.Calls(6), "open moonhollow-test\nsay 3 The alarm rings.\ncancel\nsay 3 New\ncancel\nclose\n");
}

TEST(SystemVoice, AServiceThatStopsAnsweringHoldsUpNoFrameAndStoppingDropsWhatWaited) {
    FakeClient client;
    auto voice = OpenSystemVoice("moonhollow-test", FAKE_SPEECH_CLIENT);
    ASSERT_NE(voice, nullptr);
    voice->Say("hang", SpeechUrgency::Queue);
    ASSERT_EQ(client.Calls(2), "open moonhollow-test\nsay 3 hang\n") << "the worker is now stuck in the service";
    const auto start = Clock::now();
    for (int i = 0; i < 100; ++i) voice->Say("a line the game goes on to", SpeechUrgency::Queue);
    voice->Stop();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200)) << "the game waited for the service";
    client.Release();
    EXPECT_EQ(client.Calls(3), "open moonhollow-test\nsay 3 hang\ncancel\n");
}

TEST(SystemVoice, AServiceThatStopsAnsweringDoesNotHoldTheExit) {
    FakeClient client;
    const auto start = Clock::now();
    {
        auto voice = OpenSystemVoice("moonhollow-test", FAKE_SPEECH_CLIENT);
        ASSERT_NE(voice, nullptr);
        voice->Say("hang", SpeechUrgency::Queue);
        client.Calls(2);
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    // The service answers at last: the worker left behind closes its connection and ends.
    client.Release();
    EXPECT_EQ(client.Calls(3), "open moonhollow-test\nsay 3 hang\nclose\n");
}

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
