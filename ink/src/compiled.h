#pragma once
// The compiled story in memory: containers of compact instructions with every static path
// resolved at load time, and names interned to small integers.

#include <cstdint>
#include <cstring>
#include <algorithm>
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
    SubContainer,  // a: id of the nested container in the content array
    Text,          // a: text handle (in evaluation mode pushed as a string value)
    Newline,
    Glue,
    Constant,  // a: constant index (int, float, bool, list, divert target, variable pointer)
    Void,
    Command,      // sub: Cmd
    Native,       // sub: NativeOp
    Divert,       // sub: DivertKind; flags: DIVERT_*; a: target container id (far target index), or name id
    VarRef,       // a: name id
    ReadCount,    // a: id of the container counted
    VarAssign,    // a: name id; flags: ASSIGN_*
    ChoicePoint,  // a: id of the target container; flags: choice flags
    LegacyTag,    // a: text handle of the tag
};

enum class Cmd : uint8_t {
    EvalStart,
    EvalEnd,
    EvalOutput,
    Duplicate,
    PopEvaluatedValue,
    PopFunction,
    PopTunnel,
    BeginString,
    EndString,
    NoOp,
    ChoiceCount,
    Turns,
    TurnsSince,
    ReadCount,
    Random,
    SeedRandom,
    VisitIndex,
    SequenceShuffleIndex,
    StartThread,
    Done,
    End,
    ListFromInt,
    ListRange,
    ListRandom,
    BeginTag,
    EndTag,
};

enum class NativeOp : uint8_t {
    Add,
    Subtract,
    Divide,
    Multiply,
    Mod,
    Negate,
    Equal,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    NotEqual,
    Not,
    And,
    Or,
    Min,
    Max,
    Pow,
    Floor,
    Ceiling,
    Int,
    Float,
    Has,
    Hasnt,
    Intersect,
    ListMin,
    ListMax,
    All,
    Count,
    ValueOfList,
    Invert,
};

enum class DivertKind : uint8_t { Plain, Function, Tunnel, External, Variable };

// A divert as the interpreter sees it, unpacked from its instruction.
struct DivertInfo {
    DivertKind kind = DivertKind::Plain;
    bool conditional = false;
    uint8_t externalArgs = 0;
    int nameId = -1;  // variable name for variable diverts; function name for externals
    Pointer target;   // resolved target of the fixed kinds
};

// Flags of a divert instruction. A fixed divert keeps its target's index in the low bits, or
// DIVERT_FAR when the index does not fit and the target is in Compiled::farTargets.
constexpr uint16_t DIVERT_CONDITIONAL = 0x8000;
constexpr uint16_t DIVERT_INDEX = 0x7FFF;
constexpr uint16_t DIVERT_FAR = 0x7FFF;
constexpr uint16_t DIVERT_ARGS = 0x00FF;  // external: argument count
constexpr uint16_t DIVERT_PUSH = 0x0003;  // variable: frame pushed after the lookup
constexpr uint16_t DIVERT_PUSH_FUNCTION = 1;
constexpr uint16_t DIVERT_PUSH_TUNNEL = 2;

constexpr uint16_t ASSIGN_GLOBAL = 1;
constexpr uint16_t ASSIGN_NEW = 2;

constexpr uint16_t CHOICE_HAS_CONDITION = 0x1;
constexpr uint16_t CHOICE_HAS_START = 0x2;
constexpr uint16_t CHOICE_HAS_CHOICE_ONLY = 0x4;
constexpr uint16_t CHOICE_INVISIBLE_DEFAULT = 0x8;
constexpr uint16_t CHOICE_ONCE_ONLY = 0x10;

// One instruction. Stories hold hundreds of thousands, so it is eight bytes: what it refers
// to is an index into the story's pools.
struct Node {
    Op op;
    uint8_t sub = 0;
    uint16_t flags = 0;
    int32_t a = 0;
};
static_assert(sizeof(Node) == 8);

// A run of elements in pooled storage. Packed to twelve bytes, as every container has two.
#pragma pack(push, 4)
template <class T>
struct Run {
    T* ptr = nullptr;
    uint32_t count = 0;
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t i) const { return ptr[i]; }
    T* begin() const { return ptr; }
    T* end() const { return ptr + count; }
};
#pragma pack(pop)

// Grows in fixed chunks: elements never move, nothing is copied as it grows, and indexing
// is a shift and a mask.
template <class T, unsigned CHUNK_BITS = 10>
class Pool {
public:
    static constexpr size_t CHUNK = size_t(1) << CHUNK_BITS;
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if ((size_ & (CHUNK - 1)) == 0) chunks_.push_back(std::make_unique<T[]>(CHUNK));
        T& slot = chunks_.back()[size_ & (CHUNK - 1)];
        slot = T{std::forward<Args>(args)...};
        ++size_;
        return slot;
    }
    T& operator[](size_t i) const { return chunks_[i >> CHUNK_BITS][i & (CHUNK - 1)]; }
    size_t size() const { return size_; }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    size_t size_ = 0;
};

// Stores runs of elements back to back in large blocks.
template <class T>
class RunArena {
public:
    Run<T> Store(const T* src, size_t n) {
        if (n == 0) return {};
        if (n > free_) {
            const size_t size = std::max(BLOCK, n);
            blocks_.push_back(std::make_unique<T[]>(size));
            next_ = blocks_.back().get();
            free_ = size;
        }
        T* out = next_;
        std::copy(src, src + n, out);
        next_ += n;
        free_ -= n;
        return {out, static_cast<uint32_t>(n)};
    }

private:
    static constexpr size_t BLOCK = 65536 / sizeof(T);
    std::vector<std::unique_ptr<T[]>> blocks_;
    T* next_ = nullptr;
    size_t free_ = 0;
};

// Texts back to back in 64 KB blocks, each behind its length, named by a 32-bit handle: the
// block number and the offset in it (a text too long for a block gets a block of its own).
class TextStore {
public:
    uint32_t Add(std::string_view text);
    std::string_view Get(uint32_t handle) const {
        const auto* p = reinterpret_cast<const unsigned char*>(blocks_[handle >> 16].get() + (handle & 0xFFFF));
        if (p[0] < 0xFF) return {reinterpret_cast<const char*>(p + 1), p[0]};
        uint32_t n;
        std::memcpy(&n, p + 1, 4);
        return {reinterpret_cast<const char*>(p + 5), n};
    }

private:
    static constexpr size_t BLOCK = 65536;
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t used_ = BLOCK;  // in the last block
};

constexpr uint8_t COUNT_VISITS = 0x1;
constexpr uint8_t COUNT_TURNS = 0x2;
constexpr uint8_t COUNT_START_ONLY = 0x4;

using NamedEntry = std::pair<int, Container*>;  // name id, container

struct Container {
    Run<Node> content;
    int nameId = -1;
    Run<NamedEntry> named;  // named sub-containers, sorted by name id
    int id = 0;             // dense index, for visit counts and turn indices
    Container* parent = nullptr;
    int indexInParent = -1;  // position in the parent's content array, -1 for named-only
    uint8_t countFlags = 0;

    Container* Named(int nameId) const;
};

struct ListDefinition {
    std::string name;
    std::vector<std::pair<std::string, int>> items;  // in definition order
};

// Lets a name map be searched with a string_view, without building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameMap = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

class Compiled {
public:
    Pool<Container> containers;  // by id
    Container* root = nullptr;
    RunArena<Node> nodes;
    RunArena<NamedEntry> namedEntries;
    TextStore texts;
    Pool<Value> constants;
    std::vector<Pointer> farTargets;  // divert targets at indices past DIVERT_INDEX
    std::vector<int> externalNames;   // name ids of the external functions called
    std::vector<std::string> names;
    NameMap nameIds;
    std::vector<ListDefinition> lists;
    NameMap listIndex;
    int inkVersion = 0;

    int Intern(std::string_view name);
    int FindName(std::string_view name) const;  // -1 when unknown
    const ListDefinition* FindList(std::string_view name) const;

    // Resolves a path (absolute, or relative to `from` when it starts with '.').
    // Returns the pointer, or a null pointer when it does not resolve exactly.
    Pointer Resolve(std::string_view path, const Container* from = nullptr) const;
    // The container the path names (for read counts), or null.
    Container* ResolveContainer(std::string_view path, const Container* from = nullptr) const;
    std::string PointerPath(const Pointer& p) const;
    // "knot.stitch.0" style path of a container ("" for the root).
    const std::string& PathOf(const Container* c) const;

    Container* ContainerOf(const Node& n) const { return &containers[n.a]; }
    std::string_view TextOf(const Node& n) const { return texts.Get(static_cast<uint32_t>(n.a)); }
    const Value& ConstantOf(const Node& n) const { return constants[n.a]; }
    DivertInfo DivertOf(const Node& n) const {
        DivertInfo d;
        d.kind = static_cast<DivertKind>(n.sub);
        d.conditional = (n.flags & DIVERT_CONDITIONAL) != 0;
        switch (d.kind) {
        case DivertKind::Variable:
            d.nameId = n.a;
            break;
        case DivertKind::External:
            d.nameId = n.a;
            d.externalArgs = static_cast<uint8_t>(n.flags & DIVERT_ARGS);
            break;
        default: {
            const int index = n.flags & DIVERT_INDEX;
            d.target = index == DIVERT_FAR ? farTargets[n.a] : Pointer{&containers[n.a], index};
        }
        }
        return d;
    }

private:
    mutable std::unordered_map<const Container*, std::string> pathCache_;
};

// Parses compiled JSON text (BOM allowed). Throws LoadError.
std::unique_ptr<Compiled> LoadCompiled(std::string_view text);

}  // namespace ink
