/*
 * Splits text with b, i, color and size tags into runs of plain text that each carry one style,
 * and decodes UTF-8 for the layout code. ParseRichText walks the bytes and lets ReadTag judge each
 * '<'; an accepted tag updates counters and stacks and closes the run collected so far. Whatever
 * is not accepted stays in the text as typed.
 */
#include "engine/render/rich_text.h"

#include <charconv>

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Colour, Size };

struct Tag {
    TagKind Kind = TagKind::Bold;
    bool Closing = false;
    std::optional<Color> Colour;
    float Size = 0.0f;
};

// Takes a number, quoted or not, with an optional px suffix: a quoted 12px loses its quotes, then
// the suffix, and gives 12. The whole remainder must parse, so 12pt is refused, as are zero and
// negative values.
std::optional<float> ParseNumber(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    float out = 0.0f;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || p != v.data() + v.size() || out <= 0.0f) return std::nullopt;
    return out;
}

// Reads the tag whose "<" is at text[0]; its length goes to length.
std::optional<Tag> ReadTag(std::string_view text, size_t& length) {
    size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(1, end - 1);
    // Written even if the tag is refused further down, so length counts only together with a
    // returned tag.
    length = end + 1;
    Tag tag;
    tag.Kind = TagKind::Bold;
    if (!body.empty() && body.front() == '/') {
        tag.Closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    if (name == "b")
        tag.Kind = TagKind::Bold;
    else if (name == "i")
        tag.Kind = TagKind::Italic;
    else if (name == "color")
        tag.Kind = TagKind::Colour;
    else if (name == "size")
        tag.Kind = TagKind::Size;
    else
        return std::nullopt;
    bool takesValue = tag.Kind == TagKind::Colour || tag.Kind == TagKind::Size;
    if (tag.Closing) return value.empty() && body.size() == name.size() ? std::optional(tag) : std::nullopt;
    // body is longer than name exactly when it holds a '='. So b=1 is refused for having a value,
    // and size for lacking one.
    if (takesValue != (body.size() != name.size())) return std::nullopt;
    if (tag.Kind == TagKind::Colour) {
        tag.Colour = ParseColor(value);
        if (!tag.Colour) return std::nullopt;
    } else if (tag.Kind == TagKind::Size) {
        auto n = ParseNumber(value);
        if (!n) return std::nullopt;
        tag.Size = *n;
    }
    return tag;
}

}  // namespace

// Reads the code point at s[i], which must be in range, and moves i past it by at least one byte,
// so loops over a string end.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The lead byte gives the number of continuation bytes, and the mask keeps its payload bits.
    // For E2 82 AC, extra is 2 and cp goes from 0x2 to 0x82 to 0x20AC.
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : 0;
    uint32_t cp = c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xc0) != 0x80)
            extra = 0;
        else
            cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    if (extra == 0) {  // a stray continuation byte or a cut-off sequence
        ++i;
        return 0xfffd;
    }
    i += extra + 1;
    return cp;
}

size_t CountUtf8(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        DecodeUtf8(s, i);
        ++n;
    }
    return n;
}

std::vector<TextSpan> ParseRichText(std::string_view text, bool richText) {
    std::vector<TextSpan> spans;
    if (!richText) {
        TextSpan all;
        all.Text = std::string(text);
        spans.push_back(std::move(all));
        return spans;
    }
    // A depth is enough for bold and italic, but colour and size need stacks so that a closing tag
    // brings back the outer value.
    int bold = 0, italic = 0;
    std::vector<Color> colours;
    std::vector<float> sizes;
    TextSpan current;
    // Stores the run under the style it was collected with, then loads the style for the text that
    // follows. A tag must therefore change the counters or stacks before this runs.
    auto flush = [&] {
        if (!current.Text.empty()) spans.push_back(current);
        current.Text.clear();
        current.Bold = bold > 0;
        current.Italic = italic > 0;
        current.Colour = colours.empty() ? std::nullopt : std::optional(colours.back());
        current.Size = sizes.empty() ? std::nullopt : std::optional(sizes.back());
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t length = 0;
            if (auto tag = ReadTag(text.substr(i), length)) {
                // A closing tag with nothing open clears this, and its '<' is then appended below
                // as ordinary text.
                bool applied = true;
                switch (tag->Kind) {
                case TagKind::Bold:
                    if (!tag->Closing)
                        ++bold;
                    else if ((applied = bold > 0))
                        --bold;
                    break;
                case TagKind::Italic:
                    if (!tag->Closing)
                        ++italic;
                    else if ((applied = italic > 0))
                        --italic;
                    break;
                case TagKind::Colour:
                    if (tag->Closing) {
                        applied = !colours.empty();
                        if (applied) colours.pop_back();
                    } else {
                        colours.push_back(*tag->Colour);
                    }
                    break;
                case TagKind::Size:
                    if (tag->Closing) {
                        applied = !sizes.empty();
                        if (applied) sizes.pop_back();
                    } else {
                        sizes.push_back(tag->Size);
                    }
                    break;
                }
                if (applied) {
                    // Style changed: start a new span (empty spans are dropped).
                    flush();
                    i += length;
                    continue;
                }
            }
        }
        current.Text.push_back(text[i]);
        ++i;
    }
    // No tag follows the last run to close it. Empty tagged text yields no spans, while the plain
    // path above returns one.
    flush();
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& s : ParseRichText(text)) out += s.Text;
    return out;
}

}  // namespace engine
