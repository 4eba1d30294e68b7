#include "reader/seen_lines.h"

#include "engine/atomic_file.h"
#include "engine/data_file.h"
#include "engine/paths.h"

#include <system_error>

namespace Larkspur::Moonhollow {

namespace {

constexpr std::string_view MAGIC = "MHSEEN1\n";
constexpr std::size_t WORD = 8;

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

void PutWord(std::string& out, std::uint64_t value) {
    for (std::size_t i = 0; i < WORD; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t GetWord(std::string_view in) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < WORD; ++i) value |= std::uint64_t(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

void Say(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

}  // namespace

std::uint64_t SeenLines::KeyOf(std::string_view protagonist, std::string_view text) {
    // The separator keeps "ab"+"c" and "a"+"bc" apart.
    return Fnv1a(text, Fnv1a(std::string_view("\x1f", 1), Fnv1a(protagonist)));
}

std::filesystem::path SeenLines::DefaultFile() { return engine::paths::DataDirectory() / FILE_NAME; }

bool SeenLines::Add(std::uint64_t key) {
    if (!keys_.insert(key).second) return false;
    order_.push_back(key);
    while (order_.size() > MAX_LINES) {
        keys_.erase(order_.front());
        order_.pop_front();
    }
    return true;
}

std::string SeenLines::Encode() const {
    std::string out(MAGIC);
    out.reserve(MAGIC.size() + (order_.size() + 1) * WORD);
    for (std::uint64_t key : order_) PutWord(out, key);
    PutWord(out, Fnv1a(std::string_view(out).substr(MAGIC.size())));
    return out;
}

SeenLines SeenLines::Decode(std::string_view bytes, std::string* error) {
    SeenLines lines;
    if (bytes.size() < MAGIC.size() + WORD || bytes.substr(0, MAGIC.size()) != MAGIC ||
        (bytes.size() - MAGIC.size()) % WORD != 0) {
        Say(error, "it is not a list of seen lines");
        return lines;
    }
    const std::string_view body = bytes.substr(MAGIC.size(), bytes.size() - MAGIC.size() - WORD);
    if (GetWord(bytes.substr(bytes.size() - WORD)) != Fnv1a(body)) {
        Say(error, "its checksum does not match (the file is damaged)");
        return lines;
    }
    for (std::size_t at = 0; at < body.size(); at += WORD) lines.Add(GetWord(body.substr(at, WORD)));
    return lines;
}

SeenLines SeenLines::Read(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    std::string why;
    // A file larger than the most lines it may hold is not ours.
    const auto text = engine::data_file::Read(file, why, MAGIC.size() + (MAX_LINES + 1) * WORD);
    if (!text) {
        Say(error, why);
        return {};
    }
    return Decode(*text, error);
}

bool SeenLines::Write(const std::filesystem::path& file, std::string* error) const {
    return engine::WriteFileAtomically(file, Encode(), error);
}

}  // namespace Larkspur::Moonhollow
