// The line grammar: any line with any tags reads into one story line value; the
// only errors are the ones the grammar gives for a directive it can't read.
#include "harness.h"

#include "story/parser.h"
#include "util/errors.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = fuzz::Text(data, size);
    // Lines are split at line breaks: the first is the line, the rest its tags.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    const std::string line = parts.front();
    const std::vector<std::string> tags(parts.begin() + 1, parts.end());
    try {
        (void)Larkspur::Utils::Parser::Read(line, tags);
    } catch (const std::exception&) {
        // A malformed directive is the grammar's own error, raised to the caller.
    }
    (void)Larkspur::Utils::Parser::GetPlayerMood(tags);
    return 0;
}
