/*
 * Turns colour text into a Color, from hex digits after a # or from a small table of names matched
 * in either case. Text that fits neither gives no value, so the caller decides on a default.
 */
#include "engine/render/geometry.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// Gives -1 for a character that is no hex digit. The cast to unsigned char matters because tolower
// is undefined for negative values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Names must be lower case here, since the text is lowered before it is compared.
constexpr std::array<std::pair<std::string_view, uint32_t>, 20> NAMED = {{
    {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},   {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"cyan", 0x00ffff},   {"aqua", 0x00ffff},   {"magenta", 0xff00ff}, {"grey", 0x808080},
    {"gray", 0x808080},   {"orange", 0xffa500}, {"purple", 0x800080}, {"brown", 0xa52a2a},   {"lime", 0x00ff00},
    {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},  {"silver", 0xc0c0c0},  {"teal", 0x008080},
}};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // The length check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (!text.empty() && text.front() == '#') {
        auto hex = text.substr(1);
        std::array<int, 8> d{};
        // Checked before the loop, as d has room for eight digits only.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (size_t i = 0; i < hex.size(); ++i)
            if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
        if (hex.size() <= 4) {
            // Times 17 doubles a digit: 8 becomes 136 (0x88) and f becomes 255.
            auto byte = [&](size_t i) { return static_cast<uint8_t>(d[i] * 17); };
            return ColorFromBytes(byte(0), byte(1), byte(2), hex.size() == 4 ? byte(3) : 255);
        }
        auto byte = [&](size_t i) { return static_cast<uint8_t>(d[2 * i] * 16 + d[2 * i + 1]); };
        return ColorFromBytes(byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 255);
    }
    std::string lower(text);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto [name, rgb] : NAMED)
        if (name == lower)
            return ColorFromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                  static_cast<uint8_t>(rgb));
    return std::nullopt;
}

}  // namespace engine
