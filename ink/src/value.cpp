/*
 * Implements the tagged values that stories compute with, and their text form. A Value keeps its
 * kind in type_; numbers and bools sit inline, while strings, paths, names and lists sit behind
 * the shared pointer heap_ as const objects. The factories set the tag and payload together, and
 * the accessors, ToString and operator== switch on that tag before reading. Reading a value as an
 * unsuitable type yields a zero, false or empty default instead of throwing.
 */
#include "ink/value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ink {

namespace {
// Fallbacks for AsString and AsList, which return references and so need an object that outlives
// the call.
const std::string EMPTY_STRING;
const ListValue EMPTY_LIST;
}  // namespace

bool ListValue::Contains(std::string_view itemName) const {
    for (const ListItem& item : Items) {
        if (item.ItemName == itemName) return true;
        // Also accepts the qualified form: origin "fruits" and item "apple" match "fruits.apple",
        // as 6 + 1 + 5 = 12 characters. Checking the length first keeps the index of the dot in
        // range.
        if (itemName.size() == item.OriginName.size() + 1 + item.ItemName.size() &&
            itemName.starts_with(item.OriginName) && itemName[item.OriginName.size()] == '.' &&
            itemName.ends_with(item.ItemName))
            return true;
    }
    return false;
}

std::string ListValue::ToString() const {
    std::vector<const ListItem*> ordered;
    ordered.reserve(Items.size());
    for (const ListItem& item : Items) ordered.push_back(&item);
    // Sorts pointers, leaving Items untouched. Lower values come first, ties go by origin name,
    // and full ties keep their stored order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const ListItem* a, const ListItem* b) {
        if (a->Value != b->Value) return a->Value < b->Value;
        return a->OriginName < b->OriginName;
    });
    std::string out;
    for (size_t i = 0; i < ordered.size(); ++i) {
        if (i) out += ", ";
        out += ordered[i]->ItemName;
    }
    return out;
}

// Order is ignored. With equal sizes, searching in one direction is enough as long as neither list
// repeats an item.
bool ListValue::operator==(const ListValue& o) const {
    if (Items.size() != o.Items.size()) return false;
    for (const ListItem& item : Items)
        if (std::find(o.Items.begin(), o.Items.end(), item) == o.Items.end()) return false;
    return true;
}

Value Value::Bool(bool b) {
    Value v;
    v.type_ = ValueType::Bool;
    v.i_ = 0;
    v.b_ = b;
    return v;
}
Value Value::Int(int i) {
    Value v;
    v.type_ = ValueType::Int;
    v.i_ = i;
    return v;
}
Value Value::Float(float f) {
    Value v;
    v.type_ = ValueType::Float;
    v.f_ = f;
    return v;
}
Value Value::String(std::string s) {
    Value v;
    v.type_ = ValueType::String;
    v.heap_ = std::make_shared<const std::string>(std::move(s));
    return v;
}
Value Value::List(ListValue l) {
    Value v;
    v.type_ = ValueType::List;
    v.heap_ = std::make_shared<const ListValue>(std::move(l));
    return v;
}
Value Value::DivertTarget(std::string path) {
    Value v;
    v.type_ = ValueType::DivertTarget;
    v.heap_ = std::make_shared<const std::string>(std::move(path));
    return v;
}
Value Value::VariablePointer(std::string name, int contextIndex) {
    Value v;
    v.type_ = ValueType::VariablePointer;
    // i_ holds the context index here, and operator== compares it along with the name. AsInt still
    // returns 0 for a pointer.
    v.i_ = contextIndex;
    v.heap_ = std::make_shared<const std::string>(std::move(name));
    return v;
}

int Value::AsInt() const {
    switch (type_) {
    case ValueType::Bool:
        return b_ ? 1 : 0;
    case ValueType::Int:
        return i_;
    case ValueType::Float: {
        // NaN is the one value unequal to itself. It and out-of-range floats are handled first
        // because casting them to int is undefined.
        if (!(f_ == f_)) return 0;
        // As a float this literal rounds up to 2147483648, so the test catches exactly the values
        // too large for int.
        if (f_ >= 2147483647.0f) return 2147483647;
        if (f_ <= -2147483648.0f) return -2147483647 - 1;
        return static_cast<int>(f_);
    }
    default:
        return 0;
    }
}

float Value::AsFloat() const {
    switch (type_) {
    case ValueType::Bool:
        return b_ ? 1.0f : 0.0f;
    case ValueType::Int:
        return static_cast<float>(i_);
    case ValueType::Float:
        return f_;
    default:
        return 0.0f;
    }
}

bool Value::AsBool() const {
    switch (type_) {
    case ValueType::Bool:
        return b_;
    case ValueType::Int:
        return i_ != 0;
    // NaN counts as true, since it differs from zero.
    case ValueType::Float:
        return f_ != 0.0f;
    case ValueType::String:
        return !AsString().empty();
    case ValueType::List:
        return !AsList().Items.empty();
    default:
        return false;
    }
}

const std::string& Value::AsString() const {
    // The tag is the only record of what heap_ points to, so it must be checked before the cast.
    if ((type_ == ValueType::String || type_ == ValueType::DivertTarget || type_ == ValueType::VariablePointer) &&
        heap_)
        return *static_cast<const std::string*>(heap_.get());
    return EMPTY_STRING;
}

const ListValue& Value::AsList() const {
    if (type_ == ValueType::List && heap_) return *static_cast<const ListValue*>(heap_.get());
    return EMPTY_LIST;
}

std::string Value::ToString() const {
    switch (type_) {
    case ValueType::Null:
        return "";
    case ValueType::Bool:
        return b_ ? "true" : "false";
    case ValueType::Int:
        return std::to_string(i_);
    case ValueType::Float:
        return FormatFloat(f_);
    case ValueType::String:
        return AsString();
    case ValueType::List:
        return AsList().ToString();
    case ValueType::DivertTarget:
        return "DivertTargetValue(" + AsString() + ")";
    case ValueType::VariablePointer:
        return "VariablePointerValue(" + AsString() + ")";
    }
    return "";
}

bool Value::operator==(const Value& o) const {
    // No conversion between kinds: Int 1 and Float 1.0 are unequal.
    if (type_ != o.type_) return false;
    switch (type_) {
    case ValueType::Null:
        return true;
    case ValueType::Bool:
        return b_ == o.b_;
    case ValueType::Int:
        return i_ == o.i_;
    case ValueType::Float:
        return f_ == o.f_;
    case ValueType::String:
    case ValueType::DivertTarget:
        // Values sharing one heap object skip the text comparison.
        return heap_ == o.heap_ || AsString() == o.AsString();
    case ValueType::VariablePointer:
        return i_ == o.i_ && AsString() == o.AsString();
    case ValueType::List:
        return heap_ == o.heap_ || AsList() == o.AsList();
    }
    return false;
}

std::string FormatFloat(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, so it prints without a sign.
    if (f == 0.0f) return "0";
    // Shortest significant digits that read back to the same 32-bit value.
    char digits[32];
    int exponent = 0;
    int precision = 1;
    // Nine significant digits are enough to round-trip any 32-bit float, so the loop always ends
    // with a usable string. 0.1f stops at one digit, "1e-01".
    for (; precision <= 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*e", precision - 1, static_cast<double>(f));
        if (std::strtof(digits, nullptr) == f) break;
    }
    // digits looks like "-d.ddde+XX": pull out the mantissa digits and the exponent.
    std::string mant;
    bool negative = false;
    const char* p = digits;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mant += *p;
    if (*p == 'e') exponent = std::atoi(p + 1);
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
    std::string out = negative ? "-" : "";
    int n = static_cast<int>(mant.size());
    // Very large or small magnitudes use scientific form: 1e21f gives "1E+21" and 1.5e-8f gives
    // "1.5E-8".
    if (exponent >= 21 || exponent < -7) {
        out += mant.substr(0, 1);
        if (n > 1) out += "." + mant.substr(1);
        out += exponent > 0 ? "E+" : "E-";
        out += std::to_string(std::abs(exponent));
        return out;
    }
    if (exponent >= 0) {
        // Whole numbers are padded with zeros: 100 has mantissa "1" and exponent 2, so two are
        // added. Otherwise the point goes after exponent + 1 digits, turning "12345" with exponent
        // 3 into "1234.5".
        if (n <= exponent + 1) {
            out += mant + std::string(exponent + 1 - n, '0');
        } else {
            out += mant.substr(0, exponent + 1) + "." + mant.substr(exponent + 1);
        }
    } else {
        // For 0.05f the exponent is -2, so one zero goes before the mantissa "5".
        out += "0." + std::string(-exponent - 1, '0') + mant;
    }
    return out;
}

}  // namespace ink
