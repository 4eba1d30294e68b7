// Runs a fuzz harness once over each file given (folders: each file in them), so a
// corpus can be checked without libFuzzer, under any compiler and its sanitizers.
// Exits 0 when every input ran; a fault in the harness aborts as it would fuzzing.
#include "harness.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

void RunFile(const std::filesystem::path& file, int& count) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++count;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (std::filesystem::is_directory(argv[i], ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], ec))
                if (entry.is_regular_file()) RunFile(entry.path(), count);
        } else if (std::filesystem::is_regular_file(argv[i], ec)) {
            RunFile(argv[i], count);
        } else {
            std::fprintf(stderr, "replay: no input at %s\n", argv[i]);
            return 2;
        }
    }
    std::printf("%d inputs ran\n", count);
    return count > 0 ? 0 : 1;
}
