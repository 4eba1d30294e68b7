// A stand-in for the speech service's client library, loaded by the tests as
// the real one would be: it keeps every call it gets, and a text of "hang"
// blocks until the test lets it go, as a service that stopped answering does.
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {
std::mutex mutex;
std::condition_variable released;
std::vector<std::string> calls;
bool letGo = false;
int connection = 0;  // its address is the connection handed out

void Keep(std::string call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}
}  // namespace

extern "C" {

void* spd_open(const char* client, const char*, const char*, int) {
    Keep(std::string("open ") + client);
    return &connection;
}

int spd_say(void*, int priority, const char* text) {
    Keep("say " + std::to_string(priority) + " " + text);
    if (std::strcmp(text, "hang") == 0) {
        std::unique_lock lock(mutex);
        released.wait(lock, [] { return letGo; });
    }
    return 0;
}

int spd_cancel(void*) {
    Keep("cancel");
    return 0;
}

void spd_close(void*) { Keep("close"); }

// For the tests.
int fake_speech_calls(char* out, int size) {
    std::lock_guard lock(mutex);
    std::string all;
    for (const auto& c : calls) all += c + "\n";
    std::strncpy(out, all.c_str(), size_t(size) - 1);
    out[size - 1] = '\0';
    return int(calls.size());
}

void fake_speech_reset() {
    std::lock_guard lock(mutex);
    calls.clear();
    letGo = false;
}

void fake_speech_release() {
    std::lock_guard lock(mutex);
    letGo = true;
    released.notify_all();
}
}
