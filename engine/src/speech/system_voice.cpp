// The system voice: the speech service's client library, opened at run time so
// that neither building nor starting the game needs it. The service can be slow
// to start or stop answering, so every call to it is made on a worker thread of
// its own: the game hands texts over and never waits for the service.
#include "engine/log.h"
#include "engine/speech.h"

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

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
constexpr std::size_t MAX_PENDING = 16;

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

struct Functions {
    OpenFn open;
    SayFn say;
    ConnectionFn cancel;
    CloseFn close;
};

// What the game and the worker share. The worker holds it too, so a worker
// still stuck in the service when the game quits has what it needs.
struct Channel {
    struct Request {
        std::string Text;  // empty: only silence what is being said
        bool Cancel = false;
    };

    std::unique_ptr<Library> library;
    Functions calls{};
    std::string client;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> pending;
    bool quit = false;
    bool finished = false;
    std::string report;  // for the game's log, which only the game's thread writes
};

void Work(std::shared_ptr<Channel> channel) {
    SpeechConnection* connection = channel->calls.open(channel->client.c_str(), "main", nullptr, SINGLE_THREADED);
    {
        std::lock_guard lock(channel->mutex);
        channel->report = connection ? "Self-voicing speaks through the speech service"
                                     : "Self-voicing is silent: the speech service cannot be reached "
                                       "(is speech-dispatcher installed?)";
    }
    bool refused = false;
    while (connection) {
        Channel::Request request;
        {
            std::unique_lock lock(channel->mutex);
            channel->wake.wait(lock, [&] { return channel->quit || !channel->pending.empty(); });
            if (channel->quit) break;
            request = std::move(channel->pending.front());
            channel->pending.pop_front();
        }
        if (request.Cancel) channel->calls.cancel(connection);
        if (!request.Text.empty() && channel->calls.say(connection, PRIORITY_TEXT, request.Text.c_str()) < 0 &&
            !refused) {
            refused = true;
            std::lock_guard lock(channel->mutex);
            channel->report = "The speech service refused a text; self-voicing may be silent";
        }
    }
    if (connection) channel->calls.close(connection);
    std::lock_guard lock(channel->mutex);
    channel->finished = true;
    channel->wake.notify_all();
}

class SystemVoice : public Voice {
public:
    explicit SystemVoice(std::shared_ptr<Channel> channel) : channel_(std::move(channel)) {
        worker_ = std::thread(Work, channel_);
    }
    ~SystemVoice() override {
        std::unique_lock lock(channel_->mutex);
        channel_->quit = true;
        channel_->wake.notify_all();
        // A service that stopped answering must not hold the game's exit: give
        // it a moment, then leave the worker to end with the process.
        const bool done = channel_->wake.wait_for(lock, std::chrono::seconds(1), [this] { return channel_->finished; });
        lock.unlock();
        if (done)
            worker_.join();
        else
            worker_.detach();
    }

    void Say(std::string_view text, SpeechUrgency urgency) override {
        if (text.empty()) return;
        Hand({std::string(text), urgency == SpeechUrgency::Interrupt});
    }
    void Stop() override { Hand({"", true}); }

private:
    void Hand(Channel::Request request) {
        std::string report;
        {
            std::lock_guard lock(channel_->mutex);
            // Silencing also drops what was still waiting to be said.
            if (request.Cancel) channel_->pending.clear();
            // A service that answers late gets the recent texts, not a backlog of stale ones.
            if (channel_->pending.size() >= MAX_PENDING) channel_->pending.pop_front();
            channel_->pending.push_back(std::move(request));
            report.swap(channel_->report);
        }
        channel_->wake.notify_all();
        if (!report.empty()) log::Info("{}", report);
    }

    std::shared_ptr<Channel> channel_;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<Voice> OpenSystemVoice(const std::string& clientName, const char* library) {
    auto lib = std::make_unique<Library>(library);
    if (!*lib) {
        log::Warning("Self-voicing is silent: the speech library {} is not installed (Debian: speech-dispatcher)",
                     library);
        return nullptr;
    }
    Functions calls{lib->Find<OpenFn>("spd_open"), lib->Find<SayFn>("spd_say"), lib->Find<ConnectionFn>("spd_cancel"),
                    lib->Find<CloseFn>("spd_close")};
    if (!calls.open || !calls.say || !calls.cancel || !calls.close) {
        log::Warning("Self-voicing is silent: {} lacks the speech functions it needs", library);
        return nullptr;
    }
    auto channel = std::make_shared<Channel>();
    channel->library = std::move(lib);
    channel->calls = calls;
    channel->client = clientName;
    return std::make_unique<SystemVoice>(std::move(channel));
}

}  // namespace engine
