#pragma once
// The lines the player has read, over every run of the game, for skipping only
// what has been seen. A line is known by its protagonist and its text (a 64-bit
// hash of the two), so the file stays small: "seen-lines.dat" in the data
// folder holds a header, the hashes oldest first and a checksum. It keeps the
// newest MAX_LINES, is replaced atomically, and a damaged file is reported and
// read as empty (nothing counts as seen) rather than stopping anything.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Larkspur::Moonhollow {

class SeenLines {
public:
    static constexpr const char* FILE_NAME = "seen-lines.dat";
    // Far more than both stories hold (a few thousand lines each); 400 KB at most.
    static constexpr std::size_t MAX_LINES = 50000;

    static std::uint64_t KeyOf(std::string_view protagonist, std::string_view text);
    // "<data folder>/seen-lines.dat".
    static std::filesystem::path DefaultFile();

    // A missing file reads as empty; a damaged one too, with `error` saying why.
    static SeenLines Read(const std::filesystem::path& file, std::string* error = nullptr);
    // Replaces the file atomically; false (and `error`) when it could not be written.
    bool Write(const std::filesystem::path& file, std::string* error = nullptr) const;

    bool Contains(std::uint64_t key) const { return keys_.contains(key); }
    // True when the line was not known; the oldest are forgotten beyond MAX_LINES.
    bool Add(std::uint64_t key);
    std::size_t Size() const { return order_.size(); }

    // The file's contents for these lines, and the lines read back from them.
    std::string Encode() const;
    static SeenLines Decode(std::string_view bytes, std::string* error = nullptr);

private:
    std::deque<std::uint64_t> order_;  // oldest first
    std::unordered_set<std::uint64_t> keys_;
};

}  // namespace Larkspur::Moonhollow
