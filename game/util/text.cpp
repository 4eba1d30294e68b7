/*
 * Text primitives that return new strings and keep no state. ParseInt builds on Trim, so both
 * share one notion of white space, and it is the one operation here that reports bad input by
 * raising.
 */
#include "util/text.h"

#include "util/errors.h"

#include <charconv>
#include <string>

namespace Larkspur::Utils::Text {

namespace {
// A fixed ASCII set, independent of the locale; std::isspace would also be undefined for negative
// char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string Trim(std::string_view text) {
    // Text made of blanks alone ends with begin equal to end and yields an empty string.
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        // The remainder is added even when empty, so "a " split at a blank gives "a" and "", and
        // empty text gives one empty piece.
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

int ParseInt(std::string_view text) {
    std::string trimmed = Trim(text);
    // This view points into trimmed, which must therefore stay alive until parsing ends.
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const char* first = digits.data();
    const char* last = first + digits.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars accepts a leading '-' itself; refuse "+-3" and "" alike.
    bool doubleSign = digits.size() != trimmed.size() && !digits.empty() && digits.front() == '-';
    // Requiring ptr to reach last rejects trailing characters: "3.5" stops at the dot and raises,
    // while " +42 " gives 42.
    if (digits.empty() || ec != std::errc() || ptr != last || doubleSign)
        throw FormatError("Input string was not in a correct format: '" + std::string(text) + "'");
    return value;
}

}  // namespace Larkspur::Utils::Text
