#pragma once
// The compiled story in memory: containers of compact instructions with every static path
// resolved to a container pointer at load time, and names interned to small integers.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ink/value.h"

namespace ink {

struct Container;

// A position in the story: a container and an index into its content (-1: the container itself).
struct Pointer {
    Container* container = nullptr;
    int index = -1;
    bool IsNull() const { return container == nullptr; }
    bool operator==(const Pointer&) const = default;
};

enum class Op : uint8_t {
    SubContainer,   // c: nested container in the content array
    Text,           // s: text (in evaluation mode pushed as a string value)
    Newline,
    Glue,
    Constant,       // v: a constant value (int, float, bool, list, divert target, variable pointer)
    Void,
    Command,        // sub: Cmd
    Native,         // sub: NativeOp
    Divert,         // d: DivertInfo
    VarRef,         // a: name id
    ReadCount,      // d: DivertInfo (target container, path)
    VarAssign,      // a: name id; flags: ASSIGN_*
    ChoicePoint,    // d: DivertInfo (target); flags: choice flags
    LegacyTag,      // s: tag text
};

enum class Cmd : uint8_t {
    EvalStart, EvalEnd, EvalOutput, Duplicate, PopEvaluatedValue, PopFunction, PopTunnel,
    BeginString, EndString, NoOp, ChoiceCount, Turns, TurnsSince, ReadCount, Random, SeedRandom,
    VisitIndex, SequenceShuffleIndex, StartThread, Done, End, ListFromInt, ListRange, ListRandom,
    BeginTag, EndTag,
};

enum class NativeOp : uint8_t {
    Add, Subtract, Divide, Multiply, Mod, Negate, Equal, Greater, Less, GreaterOrEqual, LessOrEqual,
    NotEqual, Not, And, Or, Min, Max, Pow, Floor, Ceiling, Int, Float, Has, Hasnt, Intersect,
    ListMin, ListMax, All, Count, ValueOfList, Invert,
};

enum class DivertKind : uint8_t { Plain, Function, Tunnel, External, Variable };

struct DivertInfo {
    DivertKind kind = DivertKind::Plain;
    bool conditional = false;
    int externalArgs = 0;
    int nameId = -1;           // variable name for variable diverts; function name for externals
    Pointer target;            // resolved target (null when it does not resolve)
    std::string path;          // the path as written, resolved form for messages
};

constexpr uint16_t ASSIGN_GLOBAL = 1;
constexpr uint16_t ASSIGN_NEW = 2;

constexpr uint16_t CHOICE_HAS_CONDITION = 0x1;
constexpr uint16_t CHOICE_HAS_START = 0x2;
constexpr uint16_t CHOICE_HAS_CHOICE_ONLY = 0x4;
constexpr uint16_t CHOICE_INVISIBLE_DEFAULT = 0x8;
constexpr uint16_t CHOICE_ONCE_ONLY = 0x10;

struct TextRef {
    const std::string* str;
};

struct Node {
    Op op;
    uint8_t sub = 0;
    uint16_t flags = 0;
    int32_t a = 0;
    union {
        Container* c;
        const std::string* s;
        const Value* v;
        const DivertInfo* d;
        void* none = nullptr;
    };
};
static_assert(sizeof(Node) <= 16);

constexpr uint8_t COUNT_VISITS = 0x1;
constexpr uint8_t COUNT_TURNS = 0x2;
constexpr uint8_t COUNT_START_ONLY = 0x4;

struct Container {
    std::vector<Node> content;
    std::vector<std::pair<int, Container*>> named;   // named sub-containers (name id), sorted by id
    Container* parent = nullptr;
    int indexInParent = -1;     // position in the parent's content array, -1 for named-only
    int nameId = -1;
    int id = 0;                 // dense index, for visit counts and turn indices
    uint8_t countFlags = 0;
    mutable std::string pathCache;
    mutable bool pathCached = false;

    Container* Named(int nameId) const;
    const std::string& PathString(const std::vector<std::string>& names) const;
};

struct ListDefinition {
    std::string name;
    std::vector<std::pair<std::string, int>> items;   // in definition order
};

class Compiled {
public:
    std::deque<Container> containers;
    Container* root = nullptr;
    std::deque<std::string> strings;
    std::deque<Value> constants;
    std::deque<DivertInfo> diverts;
    std::vector<std::string> names;
    std::unordered_map<std::string, int> nameIds;
    std::vector<ListDefinition> lists;
    std::unordered_map<std::string, int> listIndex;
    int inkVersion = 0;

    int Intern(std::string_view name);
    int FindName(std::string_view name) const;   // -1 when unknown
    const ListDefinition* FindList(std::string_view name) const;

    // Resolves a path (absolute, or relative to `from` when it starts with '.').
    // Returns the pointer, or a null pointer when it does not resolve exactly.
    Pointer Resolve(std::string_view path, const Container* from = nullptr) const;
    // The container the path names (for read counts), or null.
    Container* ResolveContainer(std::string_view path, const Container* from = nullptr) const;
    std::string PointerPath(const Pointer& p) const;
};

// Parses compiled JSON text (BOM allowed). Throws LoadError.
std::unique_ptr<Compiled> LoadCompiled(std::string_view text);

}  // namespace ink
