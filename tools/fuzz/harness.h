#pragma once
// What every fuzz harness shares. Each harness file defines the libFuzzer entry
// LLVMFuzzerTestOneInput; built with clang's -fsanitize=fuzzer it is a fuzzer
// (tools/fuzz/run.sh), built without it replay.cpp gives it a main that runs it
// once over every file it is given, which is how the test command checks the
// seed corpora under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The whole of a file, or "" when it cannot be read: the story harnesses read
// theirs once per process, since reading a story is far slower than playing it.
inline std::string ReadWholeFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads fuzz bytes as a stream of small decisions; 0 once they run out.
class Decisions {
public:
    Decisions(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    unsigned Next() { return at_ < size_ ? data_[at_++] : 0; }
    bool Done() const { return at_ >= size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
