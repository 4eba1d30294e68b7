// The native functions: arithmetic, comparisons, logic and list operations.
#include "runtime_support.h"

namespace ink {

using namespace detail;

// ---------------------------------------------------------------- native functions

namespace {
// Keeps the low 32 bits of v and reads them as a signed int. Callers compute in 64 bits first, so
// an int result past either end wraps instead of overflowing: 2147483647 + 1 gives 2147483648,
// which comes out as -2147483648.
int Wrap(long long v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
}  // namespace

// The right operand was pushed last, so it comes off the stack first: for 7 - 2, b is 2 and a is
// 7. Swapping the pops would reverse subtraction, division and the order comparisons. The result
// is returned to the caller, not pushed here.
Value StoryImpl::Native(NativeOp op) {
    if (IsUnary(op)) {
        Value a = Pop();
        return Unary(op, a);
    }
    Value b = Pop();
    Value a = Pop();
    return Binary(op, a, b);
}

// Stored origin names count only while the list is empty. Once it has items, the names are taken
// from them, in order of first appearance and without repeats.
std::vector<std::string> StoryImpl::EffectiveOrigins(const ListValue& l) const {
    if (l.Items.empty()) return l.OriginNames;
    std::vector<std::string> out;
    for (const ListItem& i : l.Items)
        if (std::find(out.begin(), out.end(), i.OriginName) == out.end()) out.push_back(i.OriginName);
    return out;
}

Value StoryImpl::Unary(NativeOp op, const Value& a) {
    if (a.IsNull())
        Error(std::string("Attempting to perform ") + NativeName(op) +
              " on a void value. Did you forget to \"return\" a value from a function you called here?");
    // A bool takes the integer branch, so negating one yields an Int, not a Bool.
    ValueType t = a.IsBool() ? ValueType::Int : a.Type();
    // The lambda has no return after Error, so it relies on Error never coming back. The same
    // holds for the null check above.
    auto unsupported = [&]() -> Value {
        Error(std::string("Cannot perform operation ") + NativeName(op) + " on " + TypeName(t));
    };
    if (t == ValueType::Int) {
        int x = a.AsInt();
        switch (op) {
        case NativeOp::Negate:
            // Widened before negating because -2147483648 has no positive counterpart in int; it
            // wraps back to itself.
            return Value::Int(Wrap(-static_cast<long long>(x)));
        case NativeOp::Not:
            return Value::Bool(x == 0);
        case NativeOp::Floor:
        case NativeOp::Ceiling:
        case NativeOp::Int:
            return Value::Int(x);
        case NativeOp::Float:
            return Value::Float(static_cast<float>(x));
        default:
            return unsupported();
        }
    }
    if (t == ValueType::Float) {
        float x = a.AsFloat();
        switch (op) {
        case NativeOp::Negate:
            return Value::Float(-x);
        case NativeOp::Not:
            return Value::Bool(x == 0.0f);
        // Floor and Ceiling keep the Float type, so 2.7 becomes 2.0. The Int operation is the one
        // that changes the type.
        case NativeOp::Floor:
            return Value::Float(std::floor(x));
        case NativeOp::Ceiling:
            return Value::Float(std::ceil(x));
        case NativeOp::Int:
            return Value::Int(a.AsInt());
        case NativeOp::Float:
            return a;
        default:
            return unsupported();
        }
    }
    if (t == ValueType::List) {
        const ListValue& l = a.AsList();
        switch (op) {
        case NativeOp::Not:
            // Unlike the number branches, this answers with an Int of 1 or 0 rather than a Bool.
            return Value::Int(l.Items.empty() ? 1 : 0);
        case NativeOp::ListMin:
        case NativeOp::ListMax: {
            ListValue r;
            // The item pointer is null for an empty list. The result is then an empty list that
            // keeps the origin names, so a later All or Invert can still find the definitions.
            const ListItem* item = op == NativeOp::ListMin ? MinItem(l) : MaxItem(l);
            if (item)
                r.Items.push_back(*item);
            else
                r.OriginNames = l.OriginNames;
            return Value::List(std::move(r));
        }
        case NativeOp::All:
        case NativeOp::Invert: {
            ListValue r;
            // Both operations walk the full definition of each origin. With a definition of x, y,
            // z and a list holding x, All gives x, y, z and Invert gives y, z. An origin without a
            // definition adds no items.
            r.OriginNames = EffectiveOrigins(l);
            for (const std::string& origin : r.OriginNames) {
                const ListDefinition* def = story_->FindList(origin);
                if (!def) continue;
                for (auto& [name, value] : def->items) {
                    ListItem item{origin, name, value};
                    if (op == NativeOp::All || !HasItem(l, item)) r.Items.push_back(std::move(item));
                }
            }
            return Value::List(std::move(r));
        }
        case NativeOp::Count:
            return Value::Int(static_cast<int>(l.Items.size()));
        case NativeOp::ValueOfList: {
            // An empty list yields 0, which can't be told apart from a highest item whose value is
            // 0.
            const ListItem* m = MaxItem(l);
            return Value::Int(m ? m->Value : 0);
        }
        default:
            return unsupported();
        }
    }
    return unsupported();
}

// Moves each item by delta within its own list definition. With values 1, 2, 3 defined, adding 1
// to a list of 2 and 3 leaves just 3, since nothing has the value 4. Items without a match drop
// out, and the result gets no origin names of its own.
Value StoryImpl::ListIncrement(NativeOp op, const ListValue& list, int delta) {
    ListValue r;
    for (const ListItem& item : list.Items) {
        // In 64 bits, wrapped as the integer operators wrap: an item at the edge of int is no overflow.
        int target = Wrap(op == NativeOp::Add ? static_cast<long long>(item.Value) + delta
                                              : static_cast<long long>(item.Value) - delta);
        const ListDefinition* def = story_->FindList(item.OriginName);
        if (!def) continue;
        for (auto& [name, value] : def->items)
            if (value == target) {
                r.Items.push_back({item.OriginName, name, value});
                // If several names share the target value, the first one in the definition's order
                // wins.
                break;
            }
    }
    return Value::List(std::move(r));
}

Value StoryImpl::ListBinary(NativeOp op, const Value& av, const Value& bv) {
    // The integer must stand on the right; an integer plus a list fails the type check below.
    if ((op == NativeOp::Add || op == NativeOp::Subtract) && av.IsList() && bv.IsInt())
        return ListIncrement(op, av.AsList(), bv.AsInt());
    // Logic accepts a list beside another type by taking the truth value of both. This has to come
    // before the check that rejects mixed operands.
    if ((op == NativeOp::And || op == NativeOp::Or) && (!av.IsList() || !bv.IsList())) {
        bool x = av.AsBool(), y = bv.AsBool();
        return Value::Bool(op == NativeOp::And ? (x && y) : (x || y));
    }
    if (!av.IsList() || !bv.IsList())
        Error(std::string("Can not call use ") + NativeName(op) + " operation on " + TypeName(av.Type()) + " and " +
              TypeName(bv.Type()));
    const ListValue& a = av.AsList();
    const ListValue& b = bv.AsList();
    switch (op) {
    case NativeOp::Add: {
        // Union: the items of a come first, then those of b that are not yet present, so {x, y} +
        // {y, z} gives x, y, z. The stored origin names come from a alone and matter only if the
        // result is empty.
        ListValue r = a;
        r.OriginNames = EffectiveOrigins(a);
        for (const ListItem& i : b.Items)
            if (!HasItem(r, i)) r.Items.push_back(i);
        return Value::List(std::move(r));
    }
    case NativeOp::Subtract: {
        ListValue r;
        // Recorded because the subtraction may remove everything: {x} - {x} is empty but still
        // knows which definitions it came from.
        r.OriginNames = EffectiveOrigins(a);
        for (const ListItem& i : a.Items)
            if (!HasItem(b, i)) r.Items.push_back(i);
        return Value::List(std::move(r));
    }
    case NativeOp::Intersect: {
        // No origin names are set here, so an empty intersection carries none.
        ListValue r;
        for (const ListItem& i : a.Items)
            if (HasItem(b, i)) r.Items.push_back(i);
        return Value::List(std::move(r));
    }
    case NativeOp::Has:
        return Value::Bool(ListContainsAll(a, b));
    // The exact negation of Has: one missing item is enough to make it true, even if other items
    // of b are present.
    case NativeOp::Hasnt:
        return Value::Bool(!ListContainsAll(a, b));
    case NativeOp::Equal:
        return Value::Bool(a == b);
    case NativeOp::NotEqual:
        return Value::Bool(!(a == b));
    case NativeOp::Greater:
        // The empty checks must come first, because the smallest and largest items are null for an
        // empty list. Two empty lists give false. Otherwise the whole of a must lie above b: {3,
        // 4} > {1, 2} holds as 3 > 2, but {2, 4} > {1, 3} fails as 2 is not above 3.
        if (a.Items.empty()) return Value::Bool(false);
        if (b.Items.empty()) return Value::Bool(true);
        return Value::Bool(MinItem(a)->Value > MaxItem(b)->Value);
    case NativeOp::GreaterOrEqual:
        // Looser than Greater: the two lowest values are compared, then the two highest, so {2, 4}
        // >= {1, 3} is true. Two empty lists still give false.
        if (a.Items.empty()) return Value::Bool(false);
        if (b.Items.empty()) return Value::Bool(true);
        return Value::Bool(MinItem(a)->Value >= MinItem(b)->Value && MaxItem(a)->Value >= MaxItem(b)->Value);
    case NativeOp::Less:
        // Mirrors Greater, with b tested for emptiness first: an empty a is less than any
        // non-empty b.
        if (b.Items.empty()) return Value::Bool(false);
        if (a.Items.empty()) return Value::Bool(true);
        return Value::Bool(MaxItem(a)->Value < MinItem(b)->Value);
    case NativeOp::LessOrEqual:
        // Not the opposite of Greater. For {1, 4} and {2, 3} both are false, since 4 <= 3 fails
        // here and 1 > 3 fails there.
        if (b.Items.empty()) return Value::Bool(false);
        if (a.Items.empty()) return Value::Bool(true);
        return Value::Bool(MaxItem(a)->Value <= MaxItem(b)->Value && MinItem(a)->Value <= MinItem(b)->Value);
    case NativeOp::And:
        return Value::Bool(!a.Items.empty() && !b.Items.empty());
    case NativeOp::Or:
        return Value::Bool(!a.Items.empty() || !b.Items.empty());
    default:
        Error(std::string("Cannot perform operation ") + NativeName(op) + " on List");
    }
}

namespace {

// Comparisons, logic and MIN/MAX read the same for integers and floats.
template <class T>
std::optional<Value> CommonNumberOp(NativeOp op, T x, T y) {
    // The branch is settled at compile time by T, so the minimum of two ints stays an Int.
    auto number = [](T v) {
        if constexpr (std::is_same_v<T, int>)
            return Value::Int(v);
        else
            return Value::Float(v);
    };
    switch (op) {
    case NativeOp::Equal:
        return Value::Bool(x == y);
    case NativeOp::NotEqual:
        return Value::Bool(x != y);
    case NativeOp::Greater:
        return Value::Bool(x > y);
    case NativeOp::Less:
        return Value::Bool(x < y);
    case NativeOp::GreaterOrEqual:
        return Value::Bool(x >= y);
    case NativeOp::LessOrEqual:
        return Value::Bool(x <= y);
    case NativeOp::And:
        return Value::Bool(x != 0 && y != 0);
    case NativeOp::Or:
        return Value::Bool(x != 0 || y != 0);
    case NativeOp::Min:
        return number(std::min(x, y));
    case NativeOp::Max:
        return number(std::max(x, y));
    default:
        // An empty result tells the caller that the operation is not shared, and the caller then
        // raises the error with its own type name.
        return std::nullopt;
    }
}

}  // namespace

Value StoryImpl::Binary(NativeOp op, const Value& a, const Value& b) {
    if (a.IsNull() || b.IsNull())
        Error(std::string("Attempting to perform ") + NativeName(op) +
              " on a void value. Did you forget to \"return\" a value from a function you called here?");
    // Lists are taken out before the ranking, so a list beside any other non-null type is judged
    // by ListBinary.
    if (a.IsList() || b.IsList()) return ListBinary(op, a, b);
    // The higher rank decides the branch for both operands, so an integer beside a float is
    // computed as a float. The 0 is a lower bound that sends any negative rank to the integer
    // branch.
    int rank = std::max({0, Rank(a.Type()), Rank(b.Type())});
    auto unsupported = [&](const char* type) -> Value {
        Error(std::string("Cannot perform operation ") + NativeName(op) + " on " + type);
    };
    if (rank == 0) {
        int x = a.AsInt(), y = b.AsInt();
        switch (op) {
        case NativeOp::Add:
            return Value::Int(Wrap(static_cast<long long>(x) + y));
        case NativeOp::Subtract:
            return Value::Int(Wrap(static_cast<long long>(x) - y));
        case NativeOp::Multiply:
            // A product of two ints fits in 64 bits: 65536 * 65536 is 4294967296, which wraps to
            // 0.
            return Value::Int(Wrap(static_cast<long long>(x) * y));
        case NativeOp::Divide:
            if (y == 0) Error("Attempted to divide by zero");
            // Widening matters for -2147483648 / -1, whose quotient doesn't fit in int and wraps
            // to -2147483648. Division truncates toward zero, so -7 / 2 is -3.
            return Value::Int(Wrap(static_cast<long long>(x) / y));
        case NativeOp::Mod:
            if (y == 0) Error("Attempted to divide by zero");
            // Widened for the same operands as in division. The remainder takes the sign of x, so
            // -7 % 3 is -1, and it fits in int without wrapping.
            return Value::Int(static_cast<int>(static_cast<long long>(x) % y));
        case NativeOp::Pow: {
            double r = std::pow(static_cast<double>(x), static_cast<double>(y));
            // Whole results inside the int range stay Int: 2 to the 10 is 1024. 2 to the -1 gives
            // the Float 0.5, and 2 to the 31 is a Float because it is one past the range. The
            // range test must precede the cast, since casting a double that doesn't fit is
            // undefined; it also turns away infinity.
            if (r == std::floor(r) && r >= -2147483648.0 && r <= 2147483647.0) return Value::Int(static_cast<int>(r));
            return Value::Float(static_cast<float>(r));
        }
        default:
            if (auto v = CommonNumberOp(op, x, y)) return *v;
            return unsupported("Int");
        }
    }
    if (rank == 1) {
        float x = a.AsFloat(), y = b.AsFloat();
        switch (op) {
        case NativeOp::Add:
            return Value::Float(x + y);
        case NativeOp::Subtract:
            return Value::Float(x - y);
        case NativeOp::Multiply:
            return Value::Float(x * y);
        case NativeOp::Divide:
            return Value::Float(x / y);
        case NativeOp::Mod:
            // The remainder keeps the sign of x: -7.5 and 2 give -1.5.
            return Value::Float(std::fmod(x, y));
        case NativeOp::Pow:
            return Value::Float(std::pow(x, y));
        default:
            if (auto v = CommonNumberOp(op, x, y)) return *v;
            return unsupported("Float");
        }
    }
    if (rank == 3) {
        // One string operand is enough to get here; the other is turned into text. Equality
        // between a string and a number therefore compares characters, not amounts.
        auto text = [](const Value& v) { return v.IsString() ? v.AsString() : v.ToString(); };
        if (a.IsDivertTarget() || b.IsDivertTarget() || a.IsVariablePointer() || b.IsVariablePointer())
            Error("Can't cast value to String");
        switch (op) {
        case NativeOp::Add:
            return Value::String(text(a) + text(b));
        case NativeOp::Equal:
            return Value::Bool(text(a) == text(b));
        case NativeOp::NotEqual:
            return Value::Bool(text(a) != text(b));
        case NativeOp::Has:
            // A substring test. An empty b is found at position 0, so every string has the empty
            // string.
            return Value::Bool(text(a).find(text(b)) != std::string::npos);
        case NativeOp::Hasnt:
            return Value::Bool(text(a).find(text(b)) == std::string::npos);
        default:
            return unsupported("String");
        }
    }
    if (rank == 4) {
        if (!a.IsDivertTarget() || !b.IsDivertTarget())
            Error(std::string("Can't cast value from ") + TypeName(a.IsDivertTarget() ? b.Type() : a.Type()) +
                  " to DivertTarget");
        switch (op) {
        case NativeOp::Equal:
            return Value::Bool(a.TargetPath() == b.TargetPath());
        case NativeOp::NotEqual:
            return Value::Bool(a.TargetPath() != b.TargetPath());
        default:
            return unsupported("DivertTarget");
        }
    }
    return unsupported("VariablePointer");
}

}  // namespace ink
