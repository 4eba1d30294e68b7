// The preference store: any file contents give values or defaults, every key read
// as each type, and the store saves (or refuses to) without crashing.
#include "harness.h"

#include "engine/log.h"
#include "engine/prefs.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("moonhollow-fuzz-prefs-" + std::to_string(::getpid()));
    static const bool quiet = (engine::log::SetConsoleEnabled(false), true);
    (void)quiet;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const auto file = dir / "prefs.json";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PreferenceStore store(file);
    for (const char* key : {"FullScreen", "TextDelay", "Volume", "SoundEffectVolume", "MusicVolume", "VoiceVolume",
                            "FontSize", "Width", "Height"}) {
        (void)store.GetInt(key, 1);
        (void)store.GetFloat(key, 0.5f);
        (void)store.GetFloatInRange(key, 0.5f, 0.0f, 1.0f);
        (void)store.HasKey(key);
    }
    store.SetInt("FontSize", 22);
    (void)store.Save();
    return 0;
}
