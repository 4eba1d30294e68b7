#pragma once
// Small helpers shared by the parts of the runtime: the seeded random numbers, the
// names of the native operations and the value types, white space cleaning of the
// output, and lookups in list values.
#include "runtime.h"

#include <algorithm>
#include <type_traits>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

namespace ink::detail {

class Prng {
public:
    explicit Prng(long long seed) {
        seed_ = seed % 2147483647;
        if (seed_ <= 0) seed_ += 2147483646;
    }
    int Next() {
        seed_ = (seed_ * 48271) % 2147483647;
        return static_cast<int>(seed_);
    }

private:
    long long seed_;
};

inline const char* NativeName(NativeOp op) {
    static const char* names[] = {
        "+",  "-",  "/",  "*",        "%",        "_",        "==",         ">",          "<",          ">=",  "<=",
        "!=", "!",  "&&", "||",       "MIN",      "MAX",      "POW",        "FLOOR",      "CEILING",    "INT", "FLOAT",
        "?",  "!?", "L^", "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT"};
    return names[static_cast<int>(op)];
}

inline bool IsUnary(NativeOp op) {
    switch (op) {
    case NativeOp::Negate:
    case NativeOp::Not:
    case NativeOp::Floor:
    case NativeOp::Ceiling:
    case NativeOp::Int:
    case NativeOp::Float:
    case NativeOp::ListMin:
    case NativeOp::ListMax:
    case NativeOp::All:
    case NativeOp::Count:
    case NativeOp::ValueOfList:
    case NativeOp::Invert:
        return true;
    default:
        return false;
    }
}

// Order in which mixed operands are promoted.
inline int Rank(ValueType t) {
    switch (t) {
    case ValueType::Bool:
        return -1;
    case ValueType::Int:
        return 0;
    case ValueType::Float:
        return 1;
    case ValueType::List:
        return 2;
    case ValueType::String:
        return 3;
    case ValueType::DivertTarget:
        return 4;
    case ValueType::VariablePointer:
        return 5;
    default:
        return -2;
    }
}

inline const char* TypeName(ValueType t) {
    switch (t) {
    case ValueType::Bool:
        return "Bool";
    case ValueType::Int:
        return "Int";
    case ValueType::Float:
        return "Float";
    case ValueType::List:
        return "List";
    case ValueType::String:
        return "String";
    case ValueType::DivertTarget:
        return "DivertTarget";
    case ValueType::VariablePointer:
        return "VariablePointer";
    default:
        return "Void";
    }
}

// True when s holds no control character (tab and newline included) and no two spaces in a
// row: then cleaning leaves its inside as it is.
inline bool IsPlainText(const char* p, size_t n) {
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t LOW7 = 0x7F7F7F7F7F7F7F7Full, ONES = 0x0101010101010101ull;
        bool prevSpace = false;  // the previous word ended in a space
        for (; i + 8 <= n; i += 8) {
            uint64_t x;
            std::memcpy(&x, p + i, 8);
            // Exact per-byte flags in each byte's top bit.
            const uint64_t control = ~(((x & LOW7) + ONES * 0x60) | x | LOW7);  // bytes below 0x20
            const uint64_t t = x ^ (ONES * 0x20);
            const uint64_t space = ~(((t & LOW7) + LOW7) | t | LOW7);  // bytes equal to ' '
            if (control || (space & (space << 8)) || (prevSpace && (space & 0x80))) return false;
            prevSpace = (space >> 63) != 0;
        }
        if (prevSpace && i < n && p[i] == ' ') return false;
    }
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c < ' ' || (c == ' ' && i + 1 < n && p[i + 1] == ' ')) return false;
    }
    return true;
}

// Collapses runs of inline white space to one space and drops it at line starts and ends.
// Works over pieces, keeping its place in TextCleanState, so a line can be extended cheaply.
inline void AppendClean(std::string& out, TextCleanState& st, std::string_view piece) {
    const char* p = piece.data();
    const size_t n = piece.size();
    if (n == 0) return;
    // Common case: words with single spaces, maybe one space at the end.
    if (p[0] != ' ' && static_cast<unsigned char>(p[0]) >= ' ' && IsPlainText(p, n)) {
        if (st.wsStart != -1) {
            if (st.wsStart > 0 && st.wsStart != st.startOfLine) out += ' ';
            st.wsStart = -1;
        }
        const bool trailingSpace = p[n - 1] == ' ';
        out.append(p, trailingSpace ? n - 1 : n);
        if (trailingSpace) st.wsStart = st.pos + static_cast<long>(n) - 1;
        st.pos += static_cast<long>(n);
        st.length = out.size();
        return;
    }
    // Every character is written at most once, plus one space for a run carried over.
    const size_t base = out.size();
    out.resize(base + n + 1);
    char* const begin = out.data();
    char* w = begin + base;
    // Locals, as writes through w may alias st.
    long wsStart = st.wsStart, startOfLine = st.startOfLine;
    const long pos = st.pos;
    for (size_t i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == ' ' || c == '\t') {
            if (wsStart == -1) wsStart = pos + static_cast<long>(i);
            continue;
        }
        if (wsStart != -1) {
            if (c != '\n' && wsStart > 0 && wsStart != startOfLine) *w++ = ' ';
            wsStart = -1;
        }
        if (c == '\n') startOfLine = pos + static_cast<long>(i) + 1;
        *w++ = c;
    }
    st.wsStart = wsStart;
    st.startOfLine = startOfLine;
    st.pos = pos + static_cast<long>(n);
    out.resize(static_cast<size_t>(w - begin));
    st.length = out.size();
}

inline std::string CleanOutputWhitespace(std::string_view str) {
    std::string out;
    TextCleanState st;
    AppendClean(out, st, str);
    return out;
}

inline const ListItem* MaxItem(const ListValue& l) {
    const ListItem* m = nullptr;
    for (const ListItem& i : l.Items)
        if (!m || i.Value > m->Value) m = &i;
    return m;
}
inline const ListItem* MinItem(const ListValue& l) {
    const ListItem* m = nullptr;
    for (const ListItem& i : l.Items)
        if (!m || i.Value < m->Value) m = &i;
    return m;
}
inline bool HasItem(const ListValue& l, const ListItem& item) {
    return std::find(l.Items.begin(), l.Items.end(), item) != l.Items.end();
}
inline bool ListContainsAll(const ListValue& a, const ListValue& b) {
    if (a.Items.empty() || b.Items.empty()) return false;
    for (const ListItem& i : b.Items)
        if (!HasItem(a, i)) return false;
    return true;
}

}  // namespace ink::detail
