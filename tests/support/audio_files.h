#pragma once
// Writes small silent WAV clips into a test's own assets folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace moonhollow_test {

// assets/audio/<folder>/<name>.wav, 16-bit mono silence of the given length.
inline void WriteSilentWav(const std::filesystem::path& assets, const std::string& folder, const std::string& name,
                           double seconds = 2.0, std::uint32_t rate = 8000) {
    auto file = assets / "audio" / folder / (name + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](std::uint16_t v) {
        o.put(static_cast<char>(v & 0xff));
        o.put(static_cast<char>(v >> 8));
    };
    const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    o.write("RIFF", 4);
    put32(36 + bytes);
    o.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    o.write("data", 4);
    put32(bytes);
    o << std::string(bytes, '\0');
}

}  // namespace moonhollow_test
