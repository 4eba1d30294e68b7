#pragma once
// A small pull reader and a writer for JSON text: the compiled-story loader and the state
// loader read straight from the text into their own structures, with no document tree.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ink::json {

// Malformed text; the message says what and at which line and column.
struct SyntaxError : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class Token : uint8_t { End, Null, Bool, Number, String, Array, Object };

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Token Peek();  // type of the next value (skips white space); End at the end of the text
    void ReadNull();
    bool ReadBool();
    // Numbers: isInteger tells whether the literal had no fraction or exponent.
    double ReadNumber(bool* isInteger = nullptr);
    int ReadInt();                  // a number that must be an integer in 32-bit range
    std::string_view ReadString();  // decoded text; valid until the next read
    void BeginArray();
    bool NextElement();  // true while another element follows
    void BeginObject();
    bool NextKey(std::string_view& key);  // key valid until the next read
    void Skip();                          // any one value
    void ExpectEnd();

    [[noreturn]] void Fail(std::string_view what) const;  // throws SyntaxError at the current position
    std::string Where() const;                            // "line L, column C"

private:
    void SkipSpace();
    char Next();
    void Expect(char c);
    void Enter();
    std::string_view text_;
    size_t pos_ = 0;
    int depth_ = 0;
    bool firstInContainer_ = false;
    std::string scratch_;
};

// Appends JSON text.
void WriteString(std::string& out, std::string_view s);
// The same for text shown to people and other programs: bytes that are not UTF-8
// (or encode a lone surrogate) become U+FFFD, so every line is valid UTF-8.
void WriteTextString(std::string& out, std::string_view s);

}  // namespace ink::json
