/*
 * Covers clip lengths read from file headers, clip lookup by name, and playback through two
 * devices: one that records events against a clock the test moves by hand, and the SDL_mixer one
 * on an SDL audio driver chosen by hint. The sound files are built byte by byte in a scratch
 * folder. A playback test asks the device for a clip, hands it to an AudioPlayer, then checks the
 * recorded events or SDL_mixer's own state. The mixer tests set the driver hint before the output
 * opens, because SDL reads it when its audio subsystem starts.
 */
#include "engine/audio/audio.h"

#include "engine/log.h"
#include "../render/render_test_support.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

namespace engine {
namespace {

// Writes the lowest byte first, as RIFF wants, whatever the byte order of the machine: 8000 is
// 0x1F40 and goes out as 40 1F 00 00.
void Put32(std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& o, uint16_t v) {
    o.put(static_cast<char>(v & 0xff));
    o.put(static_cast<char>(v >> 8));
}

// A silent 16-bit mono WAV of the given length.
void WriteWav(const std::filesystem::path& file, double seconds, uint32_t rate = 8000) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    // The sample count is cut to a whole number before it is doubled, so the size stays even: 0.25
    // s at 8000 Hz is 2000 samples, 4000 bytes.
    uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, then come the samples.
    Put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    // The format chunk's body is 16 bytes: PCM, one channel, the rate, bytes per second, bytes per
    // sample frame and bits per sample. The order is fixed by the format.
    Put32(o, 16);
    Put16(o, 1);
    Put16(o, 1);
    Put32(o, rate);
    Put32(o, rate * 2);
    Put16(o, 2);
    Put16(o, 16);
    o.write("data", 4);
    Put32(o, bytes);
    for (uint32_t i = 0; i < bytes; ++i) o.put(0);
}

// Just enough of an Ogg Vorbis stream for its length to be read: the
// identification header in the first page and a last page with a granule position.
void WriteOggHeaders(const std::filesystem::path& file, uint32_t rate, uint64_t samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    // Each page holds one segment whose length fits in a single byte. A payload must stay under
    // 255 bytes, since 255 would mean that the packet goes on in another segment.
    auto page = [&](uint64_t granule, const std::string& payload) {
        o.write("OggS", 4);
        o.put(0);
        o.put(0);
        // The granule position is 64 bits, lowest byte first. In Vorbis it counts the samples up
        // to the end of the page.
        for (int i = 0; i < 8; ++i) o.put(static_cast<char>((granule >> (8 * i)) & 0xff));
        for (int i = 0; i < 12; ++i) o.put(0);  // serial, sequence, checksum
        o.put(1);
        o.put(static_cast<char>(payload.size()));
        o << payload;
    };
    // Packet type and name, four zero bytes of version, then one channel. That puts the sample
    // rate at offset 12, where a reader expects it.
    std::string ident = std::string("\x01vorbis", 7) + std::string(4, '\0') + std::string(1, '\x01');
    for (int i = 0; i < 4; ++i) ident.push_back(static_cast<char>((rate >> (8 * i)) & 0xff));
    // Bitrates, block sizes and the framing byte, left at zero, bring the header to its full 30
    // bytes.
    ident += std::string(14, '\0');
    page(0, ident);
    // The middle page carries half the count, so a reader that took the first granule after the
    // header would answer 1.5 s for the 3 s file below.
    page(samples / 2, std::string(20, 'x'));
    page(samples, std::string(20, 'y'));
}

TEST(AudioLength, ReadFromHeaders) {
    test::ScratchDir dir;
    WriteWav(dir / "a.wav", 0.5);
    WriteOggHeaders(dir / "b.ogg", 44100, 44100 * 3);
    std::ofstream(dir / "c.ogg") << "nonsense";
    EXPECT_NEAR(ReadAudioLength(dir / "a.wav"), 0.5, 1e-6);
    EXPECT_NEAR(ReadAudioLength(dir / "b.ogg"), 3.0, 1e-6);
    // Contents that are not Ogg and a file that does not exist both give a length of exactly zero,
    // with no exception.
    EXPECT_EQ(ReadAudioLength(dir / "c.ogg"), 0.0);
    EXPECT_EQ(ReadAudioLength(dir / "none.wav"), 0.0);
}

class RecordedAudio : public testing::Test {
protected:
    // The clock lambda reads now_ on each call, so adding to now_ moves the device's time without
    // waiting. The clips are written after the device is made, so it must not rely on a list of
    // files taken at creation.
    RecordedAudio() : device_(CreateRecorderDevice(dir_.Path(), [this] { return now_; })) {
        WriteWav(dir_ / "audio/sfx/click.wav", 0.25);
        // Theme exists twice on purpose, as 2 s of music and as a 0.1 s effect, to make the bare
        // name ambiguous.
        WriteWav(dir_ / "audio/music/Theme.wav", 2.0);
        WriteWav(dir_ / "audio/sfx/Theme.wav", 0.1);
    }
    // The pointer is used unchecked, so this works only with a device that records.
    const std::vector<AudioEvent>& Events() const { return *device_->Recorded(); }

    // The order of these members matters: the folder and the clock must exist before the device is
    // made from them, and they are destroyed after it.
    test::ScratchDir dir_;
    double now_ = 10.0;
    std::unique_ptr<AudioDevice> device_;
};

// A bare name is looked up in music before sfx, and the "sfx/" prefix reaches the effect hidden
// behind it. Asking again gives the same clip object, and a name that only sfx has is still found
// without its folder.
TEST_F(RecordedAudio, ClipsByNameMusicFirst) {
    auto theme = device_->Clip("Theme");
    ASSERT_TRUE(theme);
    EXPECT_TRUE(theme->Streamed);
    EXPECT_EQ(theme->Name, "Theme");
    auto sfxTheme = device_->Clip("sfx/Theme");
    ASSERT_TRUE(sfxTheme);
    EXPECT_FALSE(sfxTheme->Streamed);
    EXPECT_EQ(device_->Clip("Theme"), theme);
    EXPECT_TRUE(device_->Clip("click"));
}

// Each request for a missing clip returns null, but only the first one warns. The player accepts
// null in SetClip and PlayOneShot and leaves no event behind.
TEST_F(RecordedAudio, MissingClipWarnsOnceAndPlaysNothing) {
    LogCapture log;
    EXPECT_EQ(device_->Clip("nothing"), nullptr);
    EXPECT_EQ(device_->Clip("nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    AudioPlayer source(device_.get());
    source.SetClip(nullptr);
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Events().empty());
}

TEST_F(RecordedAudio, SourcePlaysUntilTheClipEnds) {
    AudioPlayer source(device_.get());
    source.SetClip(device_->Clip("click"));
    source.SetVolume(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The clock goes to 10.2, inside the 0.25 s clip, and then to 10.3, past its end. Nothing else
    // is called in between, so IsPlaying must follow from the clock.
    now_ += 0.2;
    EXPECT_TRUE(source.IsPlaying());
    now_ += 0.1;
    EXPECT_FALSE(source.IsPlaying());
    // A clip that runs out by itself records no Stop: the one event is the Play at 10.0.
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].Kind, AudioEventKind::Play);
    EXPECT_EQ(Events()[0].Clip, "click");
    EXPECT_FLOAT_EQ(Events()[0].Volume, 0.5f);
    EXPECT_DOUBLE_EQ(Events()[0].Time, 10.0);
}

TEST_F(RecordedAudio, LoopingPlaysUntilStopped) {
    AudioPlayer source(device_.get());
    source.SetClip(device_->Clip("click"));
    source.SetLoop(true);
    source.Play();
    // 100 s is 400 times the clip's length, so only the loop flag can keep it playing.
    now_ += 100;
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].Kind, AudioEventKind::Stop);
    EXPECT_DOUBLE_EQ(Events()[1].Time, 110.0);
}

TEST_F(RecordedAudio, VolumeChangesApplyToThePlayingClip) {
    AudioPlayer source(device_.get());
    source.SetClip(device_->Clip("Theme"));
    source.SetLoop(true);
    source.Play();
    source.SetVolume(0.0f);
    source.SetVolume(1.5f);  // clamped
    // One Play and two Volume events. The recorded volume is the one after clamping, so 1.5 shows
    // up as 1.0.
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[1].Kind, AudioEventKind::Volume);
    EXPECT_FLOAT_EQ(Events()[1].Volume, 0.0f);
    EXPECT_FLOAT_EQ(Events()[2].Volume, 1.0f);
    EXPECT_TRUE(source.IsPlaying()) << "silent is still playing";
}

TEST_F(RecordedAudio, NewClipStopsTheOldOne) {
    AudioPlayer source(device_.get());
    source.SetClip(device_->Clip("Theme"));
    source.SetLoop(true);
    source.Play();
    // Setting another clip stops the sounding one but does not start the new one. The Stop event
    // still names the old clip.
    source.SetClip(device_->Clip("click"));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Events().back().Kind, AudioEventKind::Stop);
    EXPECT_EQ(Events().back().Clip, "Theme");
}

TEST_F(RecordedAudio, OneShotsOverlapAndScaleTheSourceVolume) {
    AudioPlayer source(device_.get());
    source.SetVolume(0.8f);
    source.SetClip(device_->Clip("Theme"));
    source.SetLoop(true);
    source.Play();
    auto click = device_->Clip("click");
    // A one-shot's volume is its scale times the source's: 0.8 * 0.5 = 0.4 and 0.8 * 0.25 = 0.2.
    // The three events contain no Stop, so the looping clip was not interrupted.
    source.PlayOneShot(click, 0.5f);
    source.PlayOneShot(click, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[1].Kind, AudioEventKind::OneShot);
    EXPECT_FLOAT_EQ(Events()[1].Volume, 0.4f);
    EXPECT_FLOAT_EQ(Events()[2].Volume, 0.2f);
}

TEST_F(RecordedAudio, OneMusicStreamAtATime) {
    WriteWav(dir_ / "audio/music/Other.wav", 2.0);
    AudioPlayer a(device_.get()), b(device_.get());
    a.SetClip(device_->Clip("Theme"));
    a.SetLoop(true);
    a.Play();
    b.SetClip(device_->Clip("Other"));
    b.SetLoop(true);
    // Both clips are streamed and there is one music stream, so starting b ends a even though a
    // loops.
    b.Play();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The SDL_mixer device on SDL's silent "dummy" output: the same code paths as
// on a sound card, without a sound card.
TEST(MixerAudio, PlaysStopsAndTracksVoices) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    test::ScratchDir dir;
    WriteWav(dir / "audio/sfx/beep.wav", 5.0);
    auto device = CreateMixerDevice(dir.Path());
    // This also needs audio to be shut down when the test begins, so a device made by an earlier
    // test must have closed its output.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the output opens when asked for, not when made";
    device->Prepare();
    ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the mixer opened the dummy output";
    // The player is given a bare pointer to the device, so it is declared later and destroyed
    // first.
    AudioPlayer source(device.get());
    source.SetClip(device->Clip("beep"));
    ASSERT_TRUE(source.Clip());
    EXPECT_NEAR(source.Clip()->Length, 5.0, 1e-6);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(source.Clip(), 0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot takes another channel";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

// Music plays from memory: it starts once its track is decoded, on a thread of
// its own. Whatever the player did meanwhile holds when the decoding ends.
TEST(MixerAudio, MusicStartsWhenDecodedUnlessStoppedOrReplacedMeanwhile) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    test::ScratchDir dir;
    // The lengths differ so that the duration alone tells which track is sounding.
    WriteWav(dir / "audio/music/Long.wav", 6.0);
    WriteWav(dir / "audio/music/Short.wav", 2.0);
    auto device = CreateMixerDevice(dir.Path());
    device->Prepare();
    ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto soundingFor = [](double seconds) {  // the music sounding, after waiting for it at most 2 s
        // Given null, Mix_MusicDuration reports on the music now playing, and is negative if there
        // is none, which matches neither track. The loop can also end by running out of tries, so
        // both conditions are tested again below.
        for (int i = 0; i < 200 && std::abs(Mix_MusicDuration(nullptr) - seconds) > 0.01; ++i) SDL_Delay(10);
        return Mix_PlayingMusic() != 0 && std::abs(Mix_MusicDuration(nullptr) - seconds) <= 0.01;
    };
    AudioPlayer music(device.get());
    music.SetLoop(true);

    // Stopped before its track is decoded: it does not start later.
    music.SetClip(device->Clip("Long"));
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "waiting for its track counts as playing";
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // Gives the decoding thread time to finish, so that a track which ignored the Stop would be
    // heard by now.
    SDL_Delay(300);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // Another track asked for while the first decodes: only the second plays.
    music.Play();
    // Whether Long is still being decoded or has just begun to sound, the later request must win.
    music.SetClip(device->Clip("Short"));
    music.Play();
    music.SetVolume(0.25f);
    EXPECT_TRUE(soundingFor(2.0));
    EXPECT_TRUE(music.IsPlaying());
    // Passing -1 reads the volume without changing it. A quarter of SDL_mixer's 128 is 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4) << "the volume set while waiting";

    // Decoded already: it starts at once, and loops.
    music.SetClip(device->Clip("Long"));
    music.Play();
    EXPECT_TRUE(soundingFor(6.0));
    music.SetClip(device->Clip("Short"));
    music.Play();
    // There is no waiting here: Short was decoded earlier, so it must be sounding when Play
    // returns.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_NEAR(Mix_MusicDuration(nullptr), 2.0, 0.01);
    music.Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// No output at all: one warning, and the game goes on in silence.
TEST(MixerAudio, WithoutAnOutputPlaysSilently) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-output");
    LogCapture log;
    test::ScratchDir dir;
    WriteWav(dir / "audio/sfx/beep.wav", 1.0);
    auto device = CreateMixerDevice(dir.Path());
    AudioPlayer source(device.get());
    source.SetClip(device->Clip("beep"));
    ASSERT_TRUE(source.Clip()) << "the clip is known, though there is nothing to play it on";
    // Playing with no output is accepted and does nothing. Prepare is not called here, yet the
    // warning must appear, and only once however many calls follow.
    source.Play();
    source.PlayOneShot(source.Clip());
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "No audio output"));
}

}  // namespace
}  // namespace engine
