#pragma once
// Speaking text aloud for players who read by ear. A Voice says a text, by
// default after what it is saying; an urgent text (the control just focused)
// first silences what is still being said. The system voice goes through the
// desktop's speech service, loaded when it is first asked for, so a machine
// without it builds, starts and plays the same, only silently; it talks to the
// service on a thread of its own, so a slow service never holds up a frame. The recording
// voice keeps what it was asked to say, for tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SpeechUrgency { Queue, Interrupt };

class Voice {
public:
    virtual ~Voice() = default;
    virtual void Say(std::string_view text, SpeechUrgency urgency) = 0;
    // Silences what is being said and what waits to be said.
    virtual void Stop() = 0;
};

class RecordingVoice : public Voice {
public:
    struct Utterance {
        std::string Text;
        SpeechUrgency Urgency;
        bool operator==(const Utterance&) const = default;
    };

    void Say(std::string_view text, SpeechUrgency urgency) override { said_.push_back({std::string(text), urgency}); }
    void Stop() override { ++stops_; }

    const std::vector<Utterance>& Said() const { return said_; }
    int Stops() const { return stops_; }
    void Clear() { said_.clear(); }

private:
    std::vector<Utterance> said_;
    int stops_ = 0;
};

// Says nothing: for players with no listener (the QA player, the monkey).
class SilentVoice : public Voice {
public:
    void Say(std::string_view, SpeechUrgency) override {}
    void Stop() override {}
};

// The library the system voice is loaded from.
inline constexpr const char* SPEECH_LIBRARY = "libspeechd.so.2";

// The system voice, or null (with one clear log line saying why) when the speech
// library is not installed or its service cannot be reached.
std::unique_ptr<Voice> OpenSystemVoice(const std::string& clientName, const char* library = SPEECH_LIBRARY);

}  // namespace engine
