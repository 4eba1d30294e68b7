#pragma once
// Values of the story runtime: what variables hold and what the host passes in and out.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

enum class ValueType : uint8_t { Null, Bool, Int, Float, String, List, DivertTarget, VariablePointer };

// One item of a list value: which list definition it comes from, its name and its number.
struct ListItem {
    std::string OriginName;
    std::string ItemName;
    int Value = 0;
    std::string FullName() const { return OriginName.empty() ? ItemName : OriginName + "." + ItemName; }
    bool operator==(const ListItem& o) const { return OriginName == o.OriginName && ItemName == o.ItemName; }
};

// A list value: a set of items, kept sorted by (Value, OriginName, ItemName), plus the names of the
// list definitions it belongs to (kept even when empty, so LIST_ALL of an empty value still works).
struct ListValue {
    std::vector<ListItem> Items;
    std::vector<std::string> OriginNames;
    bool Contains(std::string_view itemName) const;  // by item name or "Origin.Item"
    std::string ToString() const;                    // item names, ascending, joined by ", "
    bool operator==(const ListValue& o) const;       // same items (origins are not compared)
};

class Value {
public:
    Value() = default;  // null (void)
    static Value Null() { return Value(); }
    static Value Bool(bool b);
    static Value Int(int i);
    static Value Float(float f);
    static Value String(std::string s);
    static Value List(ListValue l);
    static Value DivertTarget(std::string path);
    // contextIndex: -1 unknown (resolved when used), 0 global, n >= 1 the call-stack frame n - 1.
    static Value VariablePointer(std::string name, int contextIndex = -1);

    ValueType Type() const { return type_; }
    bool IsNull() const { return type_ == ValueType::Null; }
    bool IsBool() const { return type_ == ValueType::Bool; }
    bool IsInt() const { return type_ == ValueType::Int; }
    bool IsFloat() const { return type_ == ValueType::Float; }
    bool IsNumber() const { return type_ == ValueType::Int || type_ == ValueType::Float || type_ == ValueType::Bool; }
    bool IsString() const { return type_ == ValueType::String; }
    bool IsList() const { return type_ == ValueType::List; }
    bool IsDivertTarget() const { return type_ == ValueType::DivertTarget; }
    bool IsVariablePointer() const { return type_ == ValueType::VariablePointer; }

    // Numbers: a bool gives 0/1, a float is truncated toward zero; other types give 0.
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;                  // truthiness as the story sees it
    const std::string& AsString() const;  // string text, divert target path or variable name; "" otherwise
    const ListValue& AsList() const;      // an empty list for other types
    const std::string& TargetPath() const { return AsString(); }
    const std::string& VariableName() const { return AsString(); }
    int ContextIndex() const { return type_ == ValueType::VariablePointer ? i_ : -1; }

    // The text the story would print for this value.
    std::string ToString() const;

    bool operator==(const Value& o) const;

private:
    friend class ValueAccess;
    ValueType type_ = ValueType::Null;
    union {
        int i_ = 0;
        float f_;
        bool b_;
    };
    std::shared_ptr<const void> heap_;  // std::string or ListValue for the heap-backed types
};

// Text of a 32-bit float as the story prints it: shortest form that reads back to the same value.
std::string FormatFloat(float f);

}  // namespace ink
