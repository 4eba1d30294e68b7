/*
 * Ties a Runtime to the AudioSystem made for it, through a process-wide list that the system's
 * constructor and destructor keep up to date. An AudioSource looks its system up anew in each
 * callback instead of holding on to it, since the system owns the device and may go first.
 * OnCreate gives the player its device before Play, which does nothing without one.
 */
#include "engine/audio/audio_source.h"

#include "engine/runtime.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::vector<std::pair<const Runtime*, AudioSystem*>>& Installed() {
    static std::vector<std::pair<const Runtime*, AudioSystem*>> installed;
    return installed;
}

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime, std::unique_ptr<AudioDevice> device)
    : runtime_(runtime), device_(std::move(device)) {
    Installed().emplace_back(&runtime_, this);
}

AudioSystem::~AudioSystem() {
    auto& all = Installed();
    all.erase(std::remove_if(all.begin(), all.end(), [this](auto& p) { return p.second == this; }), all.end());
}

std::unique_ptr<AudioSystem> AudioSystem::Recording(Runtime& runtime) {
    Runtime* r = &runtime;
    // The clock keeps a plain pointer, so the runtime must outlive calls into the device.
    return std::make_unique<AudioSystem>(
        runtime, CreateRecorderDevice(runtime.GetAssets().Root(), [r] { return r->GetTime().GameTime(); }));
}

AudioSystem* AudioSystem::For(const Runtime& runtime) {
    for (auto& [r, a] : Installed())
        if (r == &runtime) return a;
    return nullptr;
}

void AudioSource::OnDisable() {
    // The audio system may already be gone when the game shuts down.
    if (AudioSystem::For(GetRuntime()))
        player_.Stop();
    else
        player_.SetDevice(nullptr);
}

void AudioSource::OnDestroy() {
    // ~AudioPlayer calls Stop, which would reach a device destroyed with its system; without a
    // device it skips the call.
    if (!AudioSystem::For(GetRuntime())) player_.SetDevice(nullptr);
}

AudioClipRef AudioSource::LoadClip(const std::string& name) {
    AudioSystem* audio = AudioSystem::For(GetRuntime());
    return audio ? audio->Device().Clip(name) : nullptr;
}

void AudioSource::OnCreate() {
    if (AudioSystem* audio = AudioSystem::For(GetRuntime())) player_.SetDevice(&audio->Device());
    player_.SetVolume(InitialVolume);
    player_.SetLoop(InitialLoop);
    if (!ClipName.empty()) player_.SetClip(LoadClip(ClipName));
    if (PlayOnAwake) player_.Play();
}

}  // namespace engine
