/*
 * Decodes JSON in one forward pass over a string_view and appends escaped JSON strings to a
 * caller's buffer. A caller peeks at the next value's type, calls the matching read, and walks
 * arrays and objects by looping on NextElement or NextKey until it returns false. The reads share
 * one position, one depth counter and one flag for a container just opened, so values must be
 * consumed in text order. A failed check goes through Fail, which throws SyntaxError with the
 * position.
 */
#include "json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ink::json {

namespace {
constexpr int MAX_DEPTH = 400;  // deeper nesting than any real file; keeps recursion bounded
}

std::string Reader::Where() const {
    int line = 1, col = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            col = 1;
        } else
            ++col;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

void Reader::Fail(std::string_view what) const { throw SyntaxError(std::string(what) + " at " + Where()); }

void Reader::SkipSpace() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            ++pos_;
        else
            break;
    }
}

// Takes one raw byte without skipping white space, because inside a string a space is content.
char Reader::Next() {
    if (pos_ >= text_.size()) Fail("unexpected end of text");
    return text_[pos_++];
}

// Steps forward only on a match, so the position in an error message is that of the offending
// character.
void Reader::Expect(char c) {
    SkipSpace();
    if (pos_ >= text_.size()) Fail(std::string("expected '") + c + "' but the text ended");
    if (text_[pos_] != c) Fail(std::string("expected '") + c + "'");
    ++pos_;
}

// Judges by the first character alone: "tru" still peeks as Bool, and ReadBool does the full
// check. Only white space is passed, so peeking twice gives the same answer.
Token Reader::Peek() {
    SkipSpace();
    if (pos_ >= text_.size()) return Token::End;
    switch (text_[pos_]) {
    case 'n':
        return Token::Null;
    case 't':
    case 'f':
        return Token::Bool;
    case '"':
        return Token::String;
    case '[':
        return Token::Array;
    case '{':
        return Token::Object;
    default:
        if (text_[pos_] == '-' || (text_[pos_] >= '0' && text_[pos_] <= '9')) return Token::Number;
        Fail("unexpected character");
    }
}

void Reader::ReadNull() {
    SkipSpace();
    // substr shortens at the end of the text, so a cut-off "nul" compares unequal instead of being
    // read past its end.
    if (text_.substr(pos_, 4) != "null") Fail("expected null");
    pos_ += 4;
}

bool Reader::ReadBool() {
    SkipSpace();
    if (text_.substr(pos_, 4) == "true") {
        pos_ += 4;
        return true;
    }
    if (text_.substr(pos_, 5) == "false") {
        pos_ += 5;
        return false;
    }
    Fail("expected true or false");
}

// Marks out the literal first and converts it afterwards, so its form and not its value decides
// isInteger: 3 is an integer, 3.0 and 3e0 are not.
double Reader::ReadNumber(bool* isInteger) {
    SkipSpace();
    size_t start = pos_;
    bool integer = true;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    size_t digitsStart = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    if (pos_ == digitsStart) Fail("expected a number");
    if (pos_ < text_.size() && text_[pos_] == '.') {
        integer = false;
        ++pos_;
        size_t f = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        if (pos_ == f) Fail("expected digits after the decimal point");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        integer = false;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        size_t e = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        if (pos_ == e) Fail("expected digits in the exponent");
    }
    if (isInteger) *isInteger = integer;
    if (integer) {
        // An integer literal too large for 64 bits makes from_chars report an error and falls
        // through to strtod. isInteger stays true then, so range checks are the caller's job.
        long long v = 0;
        auto r = std::from_chars(text_.data() + start, text_.data() + pos_, v);
        if (r.ec == std::errc()) return static_cast<double>(v);
    }
    // strtod needs a terminating zero, which a view into the text does not have, hence the copy.
    std::string tmp(text_.substr(start, pos_ - start));
    return std::strtod(tmp.c_str(), nullptr);
}

int Reader::ReadInt() {
    bool isInt = false;
    double d = ReadNumber(&isInt);
    // A double holds each 32-bit integer exactly, so once the range is checked the cast loses
    // nothing.
    if (!isInt || d < -2147483648.0 || d > 2147483647.0) Fail("expected a 32-bit integer");
    return static_cast<int>(d);
}

// The lead byte marks the length and each following byte carries six bits: U+20AC becomes E2 82
// AC. A lone surrogate takes the three-byte form, which Utf8SequenceAt later reports as not well
// formed.
static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// An escape-free string comes back as a view into the text itself, and the loader depends on that
// to store paths as offsets. A string with an escape is decoded into scratch_, which the next such
// string overwrites.
std::string_view Reader::ReadString() {
    Expect('"');
    size_t start = pos_;
    // Fast path: no escapes, return a view into the text.
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        // The postfix increment gives the length up to the quote and leaves the position just past
        // it.
        if (c == '"') { return text_.substr(start, pos_++ - start); }
        if (c == '\\') break;
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
        ++pos_;
    }
    // The part already scanned becomes the start of the decoded string. The position still stands
    // on the backslash, so the loop below decodes that escape first.
    scratch_.assign(text_.data() + start, pos_ - start);
    for (;;) {
        char c = Next();
        if (c == '"') return scratch_;
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
        if (c != '\\') {
            scratch_ += c;
            continue;
        }
        char e = Next();
        switch (e) {
        case '"':
            scratch_ += '"';
            break;
        case '\\':
            scratch_ += '\\';
            break;
        case '/':
            scratch_ += '/';
            break;
        case 'b':
            scratch_ += '\b';
            break;
        case 'f':
            scratch_ += '\f';
            break;
        case 'n':
            scratch_ += '\n';
            break;
        case 'r':
            scratch_ += '\r';
            break;
        case 't':
            scratch_ += '\t';
            break;
        case 'u': {
            // Each digit shifts the earlier ones up four bits, so 00e9 gives 0xE9.
            auto hex4 = [&]() {
                uint32_t v = 0;
                for (int i = 0; i < 4; ++i) {
                    char h = Next();
                    v <<= 4;
                    if (h >= '0' && h <= '9')
                        v |= h - '0';
                    else if (h >= 'a' && h <= 'f')
                        v |= h - 'a' + 10;
                    else if (h >= 'A' && h <= 'F')
                        v |= h - 'A' + 10;
                    else
                        Fail("bad \\u escape");
                }
                return v;
            };
            uint32_t cp = hex4();
            if (cp >= 0xD800 && cp < 0xDC00 && pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
                text_[pos_ + 1] == 'u') {
                pos_ += 2;
                uint32_t lo = hex4();
                if (lo >= 0xDC00 && lo < 0xE000)
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                else {
                    AppendUtf8(scratch_, cp);
                    cp = lo;
                }
            }
            AppendUtf8(scratch_, cp);
            break;
        }
        default:
            Fail("bad escape in a string");
        }
    }
}

// Arrays and objects count together: 400 open at once are accepted and the next one fails. The
// flag lets the first element come without a comma.
void Reader::Enter() {
    if (++depth_ > MAX_DEPTH) Fail("nesting too deep");
    firstInContainer_ = true;
}

void Reader::BeginArray() {
    Expect('[');
    Enter();
}
void Reader::BeginObject() {
    Expect('{');
    Enter();
}

// Takes the comma or the closing bracket and leaves the element itself to the caller, who must
// read it before calling again. In "[1,]" the comma yields true, and reading the missing element
// then fails on the bracket.
bool Reader::NextElement() {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("unterminated array");
    if (text_[pos_] == ']') {
        ++pos_;
        --depth_;
        // The container just closed was itself an element of the outer one, which therefore needs
        // a comma next. This is why one flag serves all depths, as in "[[],1]".
        firstInContainer_ = false;
        return false;
    }
    if (!firstInContainer_) Expect(',');
    firstInContainer_ = false;
    return true;
}

bool Reader::NextKey(std::string_view& key) {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("unterminated object");
    if (text_[pos_] == '}') {
        ++pos_;
        --depth_;
        firstInContainer_ = false;
        return false;
    }
    if (!firstInContainer_) Expect(',');
    firstInContainer_ = false;
    SkipSpace();
    // ReadString would fail here too, but this message suits a trailing comma such as {"a":1,}
    // better.
    if (pos_ >= text_.size() || text_[pos_] != '"') Fail("expected a key");
    key = ReadString();
    Expect(':');
    return true;
}

// Skipped values go through the normal reads, so they are still checked for syntax, and Enter
// bounds the recursion.
void Reader::Skip() {
    switch (Peek()) {
    case Token::Null:
        ReadNull();
        break;
    case Token::Bool:
        ReadBool();
        break;
    case Token::Number:
        ReadNumber();
        break;
    case Token::String:
        ReadString();
        break;
    case Token::Array:
        BeginArray();
        while (NextElement()) Skip();
        break;
    case Token::Object: {
        BeginObject();
        std::string_view k;
        while (NextKey(k)) Skip();
        break;
    }
    case Token::End:
        Fail("unexpected end of text");
    }
}

void Reader::ExpectEnd() {
    SkipSpace();
    if (pos_ != text_.size()) Fail("unexpected text after the end");
}

void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else
                out += c;
        }
    }
    out += '"';
}

namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0. Encoded surrogates
// (ED A0..BF) and overlong forms are not well formed.
size_t Utf8SequenceAt(std::string_view s, size_t i) {
    // Past the end this yields 0, which is no continuation byte, so a sequence cut off by the end
    // fails without a separate length check.
    auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    auto cont = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
    unsigned c = byte(i);
    if (c < 0x80) return 1;
    // C0 and C1 could only encode values below 0x80 in overlong form, so two-byte leads start at
    // C2.
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        unsigned c1 = byte(i + 1);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;
        return cont(i + 1) && cont(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        unsigned c1 = byte(i + 1);
        // F0 followed by less than 90 is overlong, and F4 followed by 90 or more lies past
        // U+10FFFF.
        if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return 0;
        return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

void WriteTextString(std::string& out, std::string_view s) {
    std::string clean;
    clean.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        // A bad byte advances by one only, so a good character right after it survives. The
        // encoded surrogate ED A0 80 becomes three replacement characters.
        size_t n = Utf8SequenceAt(s, i);
        if (n == 0) {
            clean += "\xEF\xBF\xBD";  // U+FFFD for each byte that is no character
            ++i;
        } else {
            clean.append(s, i, n);
            i += n;
        }
    }
    WriteString(out, clean);
}

}  // namespace ink::json
