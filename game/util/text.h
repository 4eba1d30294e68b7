#pragma once
// Small text helpers for story lines: trimming, splitting, lower-casing and
// strict integer parsing. ASCII rules throughout; story names are ASCII.
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::Utils::Text {

// Removes blanks, tabs and line breaks at both ends.
std::string Trim(std::string_view text);
// Lower-cases ASCII letters and leaves every other byte as it is.
std::string ToLower(std::string_view text);
// Splits at every occurrence of separator; empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
// A decimal integer with optional surrounding white space and sign; anything
// else (a fraction, a word, an empty text, a value beyond int) raises FormatError.
int ParseInt(std::string_view text);

}  // namespace Larkspur::Utils::Text
