// The system voice: the speech service's client library, opened at run time so
// that neither building nor starting the game needs it.
#include "engine/log.h"
#include "engine/speech.h"

#include <dlfcn.h>

#include <string>

namespace engine {

namespace {

// The client library's C interface, as much of it as is used here.
struct SpeechConnection;
using OpenFn = SpeechConnection* (*)(const char* client, const char* connection, const char* user, int mode);
using SayFn = int (*)(SpeechConnection*, int priority, const char* text);
using ConnectionFn = int (*)(SpeechConnection*);
using CloseFn = void (*)(SpeechConnection*);
constexpr int SINGLE_THREADED = 0;  // the library's SPD_MODE_SINGLE
constexpr int PRIORITY_TEXT = 3;    // SPD_TEXT: queued after what is being said

class Library {
public:
    explicit Library(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (handle_) dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    template <class Fn>
    Fn Find(const char* symbol) const {
        return handle_ ? reinterpret_cast<Fn>(dlsym(handle_, symbol)) : nullptr;
    }

private:
    void* handle_;
};

class SystemVoice : public Voice {
public:
    SystemVoice(std::unique_ptr<Library> library, SpeechConnection* connection, SayFn say, ConnectionFn cancel,
                CloseFn close)
        : library_(std::move(library)), connection_(connection), say_(say), cancel_(cancel), close_(close) {}
    ~SystemVoice() override { close_(connection_); }

    void Say(std::string_view text, SpeechUrgency urgency) override {
        if (text.empty()) return;
        if (urgency == SpeechUrgency::Interrupt) cancel_(connection_);
        const std::string copy(text);
        if (say_(connection_, PRIORITY_TEXT, copy.c_str()) < 0 && !warned_) {
            log::Warning("The speech service refused a text; self-voicing may be silent");
            warned_ = true;
        }
    }
    void Stop() override { cancel_(connection_); }

private:
    std::unique_ptr<Library> library_;  // outlives the connection
    SpeechConnection* connection_;
    SayFn say_;
    ConnectionFn cancel_;
    CloseFn close_;
    bool warned_ = false;
};

}  // namespace

std::unique_ptr<Voice> OpenSystemVoice(const std::string& clientName, const char* library) {
    auto lib = std::make_unique<Library>(library);
    if (!*lib) {
        log::Warning("Self-voicing is silent: the speech library {} is not installed (Debian: speech-dispatcher)",
                     library);
        return nullptr;
    }
    auto open = lib->Find<OpenFn>("spd_open");
    auto say = lib->Find<SayFn>("spd_say");
    auto cancel = lib->Find<ConnectionFn>("spd_cancel");
    auto close = lib->Find<CloseFn>("spd_close");
    if (!open || !say || !cancel || !close) {
        log::Warning("Self-voicing is silent: {} lacks the speech functions it needs", library);
        return nullptr;
    }
    SpeechConnection* connection = open(clientName.c_str(), "main", nullptr, SINGLE_THREADED);
    if (!connection) {
        log::Warning("Self-voicing is silent: the speech service cannot be reached (is speech-dispatcher installed?)");
        return nullptr;
    }
    log::Info("Self-voicing speaks through the speech service");
    return std::make_unique<SystemVoice>(std::move(lib), connection, say, cancel, close);
}

}  // namespace engine
