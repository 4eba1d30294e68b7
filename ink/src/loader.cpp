// Reads compiled story JSON straight into the in-memory form (no document tree), then
// resolves every static path to a pointer.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "compiled.h"
#include "ink/story.h"
#include "json.h"

namespace ink {

// Binary search, which relies on ParseContainer having sorted the entries by name id and refused
// duplicates. Returns null when no entry has the id.
Container* Container::Named(int id) const {
    auto it = std::lower_bound(named.begin(), named.end(), id, [](const auto& p, int v) { return p.first < v; });
    if (it != named.end() && it->first == id) return it->second;
    return nullptr;
}

// Builds the path on the first request and keeps it in pathCache_, so even this const call may
// insert. The reference stays valid as the cache grows, because an unordered_map does not move its
// elements. The container must not be null, and its names and parents must be final, since a
// cached path is not rebuilt.
const std::string& Compiled::PathOf(const Container* container) const {
    auto [it, added] = pathCache_.try_emplace(container);
    if (!added) return it->second;
    std::vector<const Container*> chain;
    // Stops at the container without a parent, so the root adds no component and its own path is
    // empty.
    for (const Container* c = container; c->parent; c = c->parent) chain.push_back(c);
    std::string& out = it->second;
    for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
        if (!out.empty()) out += '.';
        // A name is preferred to a position. Named-only containers have an indexInParent of -1 but
        // get a name id from their key, so the -1 is not printed.
        if ((*c)->nameId >= 0)
            out += names[(*c)->nameId];
        else
            out += std::to_string((*c)->indexInParent);
    }
    return out;
}

uint32_t TextStore::Add(std::string_view text) {
    // Lengths up to 254 fit the one-byte header, while 0xFF announces a four-byte length behind
    // it. A text of 254 bytes takes 255 bytes in all, one of 255 takes 260.
    const size_t header = text.size() < 0xFF ? 1 : 5;
    const size_t need = header + text.size();
    // used_ starts at BLOCK, so the first text allocates the first block. It does not exceed
    // BLOCK, so the subtraction cannot wrap.
    if (need > BLOCK - used_) {
        // The block number has to fit the upper 16 bits of the handle.
        if (blocks_.size() >= 0xFFFF) throw LoadError("compiled story has too much text");
        blocks_.push_back(std::make_unique<char[]>(std::max(BLOCK, need)));
        used_ = 0;
    }
    char* p = blocks_.back().get() + used_;
    // At least the header byte had to fit, so used_ is below 65536 and does not spill into the
    // block number. Offset 100 in the third block gives (2 << 16) | 100 = 131172.
    const auto handle = static_cast<uint32_t>(((blocks_.size() - 1) << 16) | used_);
    if (header == 1) {
        p[0] = static_cast<char>(text.size());
    } else {
        p[0] = static_cast<char>(0xFF);
        const auto n = static_cast<uint32_t>(text.size());
        // The length sits at an arbitrary address, so it is copied bytewise, as Get does when
        // reading it back.
        std::memcpy(p + 1, &n, 4);
    }
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) std::memcpy(p + header, text.data(), text.size());
    // A block of its own for a long text is full at once.
    used_ = need > BLOCK ? BLOCK : used_ + need;
    return handle;
}

// An id is the name's index in names, so names and nameIds must grow together, and an id stays
// fixed once given.
int Compiled::Intern(std::string_view name) {
    auto it = nameIds.find(name);
    if (it != nameIds.end()) return it->second;
    int id = static_cast<int>(names.size());
    names.emplace_back(name);
    nameIds.emplace(names.back(), id);
    return id;
}

// Unlike Intern it adds nothing, so looking up an unknown path component leaves the story
// unchanged.
int Compiled::FindName(std::string_view name) const {
    auto it = nameIds.find(name);
    return it == nameIds.end() ? -1 : it->second;
}

// The pointer goes into the lists vector, so adding another list may invalidate it.
const ListDefinition* Compiled::FindList(std::string_view name) const {
    auto it = listIndex.find(name);
    return it == listIndex.end() ? nullptr : &lists[it->second];
}

namespace {

// Walks the components of a path; reports the last container and, for a final index that
// names a leaf, that index.
struct Walk {
    Container* container = nullptr;
    // Set when the last component is a number, even if that element is a nested container;
    // container is then the parent that holds it.
    int leafIndex = -1;
    bool lastIsIndex = false;
    // Starts false, so an early return of the Walk as it stands reports failure.
    bool ok = false;
};

// Follows dot-separated components from the root, or from `from` for a relative path: "^" climbs
// to the parent, a number picks a content element, and anything else is looked up as a name. For
// ".^.^.2" the first "^" is dropped, the second climbs to the parent of `from`, and 2 picks an
// element there.
Walk WalkPath(const Compiled& story, std::string_view path, const Container* from) {
    Walk w;
    Container* cur = story.root;
    bool relative = !path.empty() && path[0] == '.';
    if (relative) {
        if (!from) return w;
        cur = const_cast<Container*>(from);
        path.remove_prefix(1);
        // The first component of a path relative to a content object is its parent: skip it.
        if (path.starts_with("^")) {
            path.remove_prefix(1);
            if (!path.empty() && path[0] == '.') path.remove_prefix(1);
        }
    }
    // An empty path names the starting container: the root for "", and `from` itself for "." or
    // ".^".
    if (path.empty()) {
        w.container = cur;
        w.ok = true;
        return w;
    }
    size_t start = 0;
    // After the last component start is size + 1, which ends the loop. After a trailing dot it
    // equals the size, so one more round sees an empty component and fails.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        std::string_view comp = path.substr(start, dot - start);
        bool last = dot == path.size();
        // The empty test is also needed by the digit test below, which is true for an empty
        // component and would pass it to stoi.
        if (!cur || comp.empty()) return w;
        if (comp == "^") {
            cur = cur->parent;
            if (!cur) return w;
            w.lastIsIndex = false;
        } else if (std::all_of(comp.begin(), comp.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) &&
                   comp.size() < 9) {
            // At most eight digits get here, which fits an int. A longer run of digits is treated
            // as a name.
            int idx = std::stoi(std::string(comp));
            if (idx >= static_cast<int>(cur->content.size())) return w;
            const Node& n = cur->content[idx];
            w.lastIsIndex = true;
            if (n.op == Op::SubContainer) {
                // A final index stops at the parent and is not followed into the nested container,
                // so Resolve can return the element's position and ResolveContainer can step
                // inside.
                if (last) {
                    w.container = cur;
                    w.leafIndex = idx;
                    w.ok = true;
                    return w;
                }
                cur = story.ContainerOf(n);
            } else {
                // A plain instruction has nothing inside it, so further components cannot resolve.
                if (!last) return w;
                w.container = cur;
                w.leafIndex = idx;
                w.ok = true;
                return w;
            }
        } else {
            // An id of -1 means the name was never interned, so no container can have it.
            int id = story.FindName(comp);
            Container* next = id >= 0 ? cur->Named(id) : nullptr;
            if (!next) return w;
            cur = next;
            w.lastIsIndex = false;
        }
        start = dot + 1;
    }
    w.container = cur;
    w.ok = true;
    return w;
}

}  // namespace

// A path that ends in a number gives that element, any other the start of the container: "knot.2"
// is index 2 in knot, "knot" is index 0. The container may be empty, so index 0 need not exist in
// its content.
Pointer Compiled::Resolve(std::string_view path, const Container* from) const {
    Walk w = WalkPath(*this, path, from);
    if (!w.ok) return {};
    if (w.leafIndex >= 0) return {w.container, w.leafIndex};
    return {w.container, 0};
}

// Differs from Resolve for a final index: it steps into a nested container there, and returns null
// when the element is another kind of instruction.
Container* Compiled::ResolveContainer(std::string_view path, const Container* from) const {
    Walk w = WalkPath(*this, path, from);
    if (!w.ok) return nullptr;
    if (w.leafIndex >= 0) {
        const Node& n = w.container->content[w.leafIndex];
        return n.op == Op::SubContainer ? ContainerOf(n) : nullptr;
    }
    return w.container;
}

// Index 2 in knot gives "knot.2", and index 3 in the root gives "3". A null pointer and the root
// container itself both give an empty string.
std::string Compiled::PointerPath(const Pointer& p) const {
    if (p.IsNull()) return "";
    std::string s = PathOf(p.container);
    if (p.index >= 0) {
        if (!s.empty()) s += '.';
        s += std::to_string(p.index);
    }
    return s;
}

namespace {

// The keys are views of string literals, which live as long as the program. "#" here is the bare
// string; as a key of an object it makes a LegacyTag in Instruction.
const std::unordered_map<std::string_view, Cmd>& Commands() {
    static const std::unordered_map<std::string_view, Cmd> m = {
        {"ev", Cmd::EvalStart},
        {"out", Cmd::EvalOutput},
        {"/ev", Cmd::EvalEnd},
        {"du", Cmd::Duplicate},
        {"pop", Cmd::PopEvaluatedValue},
        {"~ret", Cmd::PopFunction},
        {"->->", Cmd::PopTunnel},
        {"str", Cmd::BeginString},
        {"/str", Cmd::EndString},
        {"nop", Cmd::NoOp},
        {"choiceCnt", Cmd::ChoiceCount},
        {"turn", Cmd::Turns},
        {"turns", Cmd::TurnsSince},
        {"readc", Cmd::ReadCount},
        {"rnd", Cmd::Random},
        {"srnd", Cmd::SeedRandom},
        {"visit", Cmd::VisitIndex},
        {"seq", Cmd::SequenceShuffleIndex},
        {"thread", Cmd::StartThread},
        {"done", Cmd::Done},
        {"end", Cmd::End},
        {"listInt", Cmd::ListFromInt},
        {"range", Cmd::ListRange},
        {"lrnd", Cmd::ListRandom},
        {"#", Cmd::BeginTag},
        {"/#", Cmd::EndTag},
    };
    return m;
}

// StringNode looks here after Commands. It takes a string that starts with '^' as text before
// either lookup, so a key beginning with '^' could not be reached; "L^" avoids that.
const std::unordered_map<std::string_view, NativeOp>& Natives() {
    static const std::unordered_map<std::string_view, NativeOp> m = {
        {"+", NativeOp::Add},
        {"-", NativeOp::Subtract},
        {"/", NativeOp::Divide},
        {"*", NativeOp::Multiply},
        {"%", NativeOp::Mod},
        {"_", NativeOp::Negate},
        {"==", NativeOp::Equal},
        {">", NativeOp::Greater},
        {"<", NativeOp::Less},
        {">=", NativeOp::GreaterOrEqual},
        {"<=", NativeOp::LessOrEqual},
        {"!=", NativeOp::NotEqual},
        {"!", NativeOp::Not},
        {"&&", NativeOp::And},
        {"||", NativeOp::Or},
        {"MIN", NativeOp::Min},
        {"MAX", NativeOp::Max},
        {"POW", NativeOp::Pow},
        {"FLOOR", NativeOp::Floor},
        {"CEILING", NativeOp::Ceiling},
        {"INT", NativeOp::Int},
        {"FLOAT", NativeOp::Float},
        {"?", NativeOp::Has},
        {"!?", NativeOp::Hasnt},
        {"L^", NativeOp::Intersect},
        {"LIST_MIN", NativeOp::ListMin},
        {"LIST_MAX", NativeOp::ListMax},
        {"LIST_ALL", NativeOp::All},
        {"LIST_COUNT", NativeOp::Count},
        {"LIST_VALUE", NativeOp::ValueOfList},
        {"LIST_INVERT", NativeOp::Invert},
    };
    return m;
}

// One field of an instruction object.
struct Field {
    std::string key;
    // Tells which of the value members below was filled by ReadField; the others keep their
    // defaults.
    json::Token type = json::Token::Null;
    std::string str;
    double num = 0;
    bool isInt = false;
    bool b = false;
    std::vector<std::pair<std::string, int>> listItems;  // "list": {"Origin.item": value}
    std::vector<std::string> strs;                       // "origins": [...]
    bool inText = false;                                 // str is a view of the text at offset
    uint32_t offset = 0;
};

// Static paths are resolved once everything is read. Until then an instruction keeps where its
// path is: an offset into the text (the path ends at the next quote, as it has no escapes), or,
// with PATH_COPIED set, an index into the copies of escaped paths.
constexpr uint32_t PATH_COPIED = 0x80000000u;

// Works in two passes. Run reads the text once, creating containers depth first and leaving static
// paths as references in Node::a; ResolvePaths then replaces those references. The text is only
// borrowed and must stay alive until both are finished.
class Loader {
public:
    Loader(std::string_view text, Compiled& out) : text_(text), r_(text), s_(out) {}

    void Run() {
        // Offsets share a 32-bit field with the PATH_COPIED bit, so each must stay below
        // 0x80000000.
        if (text_.size() >= PATH_COPIED) throw LoadError("compiled story is too large");
        r_.BeginObject();
        std::string_view key;
        bool haveVersion = false, haveRoot = false;
        while (r_.NextKey(key)) {
            if (key == "inkVersion") {
                s_.inkVersion = r_.ReadInt();
                haveVersion = true;
                if (s_.inkVersion > 21)
                    r_.Fail("compiled with a newer ink version (" + std::to_string(s_.inkVersion) +
                            ") than this runtime supports (21)");
                if (s_.inkVersion < 18)
                    r_.Fail("compiled with an old ink version (" + std::to_string(s_.inkVersion) +
                            ") that this runtime cannot load (18 to 21)");
            } else if (key == "root") {
                if (r_.Peek() != json::Token::Array) r_.Fail("root must be a container (array)");
                s_.root = ParseContainer(nullptr, -1);
                haveRoot = true;
            } else if (key == "listDefs") {
                // The definitions may come after the root, so list literals met earlier can only
                // be checked once everything is read.
                ParseListDefs();
            } else {
                r_.Skip();
            }
        }
        r_.ExpectEnd();
        if (!haveVersion) throw LoadError("compiled story has no inkVersion");
        if (!haveRoot) throw LoadError("compiled story has no root container");
        // Waits for the whole tree because a path may point forward to a container that was not
        // yet read.
        ResolvePaths();
    }

private:
    // Content being read, per nesting depth, reused from container to container.
    struct Building {
        // Collects elements until their number is known, since a stored Run cannot grow. While a
        // child is read, the unfinished content of its parent waits one level up.
        std::vector<Node> content;
        std::vector<NamedEntry> named;
    };

    Container* NewContainer(Container* parent, int indexInParent) {
        // The id must equal the position in the pool, as ContainerOf finds containers by it. The
        // pool does not move its elements, so the returned pointer stays valid.
        const int id = static_cast<int>(s_.containers.size());
        Container& c = s_.containers.emplace_back();
        c.parent = parent;
        c.indexInParent = indexInParent;
        c.id = id;
        return &c;
    }

    void ParseListDefs() {
        r_.BeginObject();
        std::string_view key;
        while (r_.NextKey(key)) {
            ListDefinition def;
            def.name = std::string(key);
            r_.BeginObject();
            std::string_view item;
            while (r_.NextKey(item)) {
                // Copied before ReadInt, as the key view is only good until the next read and the
                // order in which arguments are evaluated is not fixed.
                std::string name(item);
                def.items.emplace_back(std::move(name), r_.ReadInt());
            }
            // The index is taken before the push and the name used before the move. If a list name
            // is repeated, the index refers to the later definition.
            s_.listIndex[def.name] = static_cast<int>(s_.lists.size());
            s_.lists.push_back(std::move(def));
        }
    }

    // Reads one array, recursing for nested ones. The container is created before its children, so
    // a parent's id is lower than theirs. The last element must be null or an object of named
    // content, which ends the container and may give it flags and a name.
    Container* ParseContainer(Container* parent, int indexInParent) {
        r_.BeginArray();
        Container* c = NewContainer(parent, indexInParent);
        // Levels are added on first use and then kept, so clearing them below reuses their memory
        // for later containers at the same depth.
        if (depth_ == building_.size()) building_.emplace_back();
        Building& b = building_[depth_++];
        b.content.clear();
        b.named.clear();
        bool terminated = false;
        while (r_.NextElement()) {
            if (terminated) r_.Fail("content after the final element of a container");
            int index = static_cast<int>(building_[depth_ - 1].content.size());
            switch (r_.Peek()) {
            case json::Token::Array: {
                Container* child = ParseContainer(c, index);
                Node n{Op::SubContainer};
                n.a = child->id;
                // Looked up again because reading the child may have grown building_ and moved its
                // elements, which would leave b dangling.
                Building& here = building_[depth_ - 1];
                here.content.push_back(n);
                // A nested container that names itself can be reached both by its index and by its
                // name.
                if (child->nameId >= 0) here.named.emplace_back(child->nameId, child);
                break;
            }
            case json::Token::String:
                Add(StringNode(r_.ReadString()));
                break;
            case json::Token::Number: {
                bool isInt = false;
                double d = r_.ReadNumber(&isInt);
                Node n{Op::Constant};
                // The literal's form decides the type: 1 is an Int, 1.0 a Float. An integer
                // outside the 32-bit range, such as 3000000000, also becomes a Float.
                if (isInt && d >= -2147483648.0 && d <= 2147483647.0)
                    n.a = IntConstant(static_cast<int>(d));
                else
                    n.a = NewConstant(Value::Float(static_cast<float>(d)));
                Add(n);
                break;
            }
            case json::Token::Bool: {
                Node n{Op::Constant};
                n.a = NewConstant(Value::Bool(r_.ReadBool()));
                Add(n);
                break;
            }
            case json::Token::Null:
                // Null closes a container that has no named content, flags or name.
                r_.ReadNull();
                terminated = true;
                break;
            case json::Token::Object:
                ParseObject(c, terminated);
                break;
            case json::Token::End:
                r_.Fail("unexpected end of text");
            }
        }
        if (!terminated) r_.Fail("a container must end with null or a dictionary of named content");
        // Lowering depth_ only gives the level back; its contents stay until the next container at
        // this depth clears them, so they can still be stored below.
        Building& done = building_[--depth_];
        // Container::Named searches by name id and needs this order. Sorting also puts equal ids
        // side by side, so comparing neighbours finds each duplicate, such as a nested container
        // and a named-only one with the same name.
        std::sort(done.named.begin(), done.named.end());
        for (size_t i = 1; i < done.named.size(); ++i)
            if (done.named[i].first == done.named[i - 1].first)
                r_.Fail("duplicate named content '" + s_.names[done.named[i].first] + "'");
        c->content = s_.nodes.Store(done.content.data(), done.content.size());
        c->named = s_.namedEntries.Store(done.named.data(), done.named.size());
        return c;
    }

    void Add(Node n) { building_[depth_ - 1].content.push_back(n); }

    int NewConstant(Value v) {
        s_.constants.emplace_back(std::move(v));
        return static_cast<int>(s_.constants.size() - 1);
    }
    // Integer literals repeat a lot (0, 1, small counts): one constant each.
    int IntConstant(int v) {
        // Equal literals share one entry, so changing such a constant in place would change each
        // use of that number.
        auto [it, added] = intConstants_.try_emplace(v, 0);
        if (added) it->second = NewConstant(Value::Int(v));
        return it->second;
    }

    int NewText(std::string_view t) {
        if (t.size() > UINT32_MAX) r_.Fail("text too long");
        // A handle from block 32768 on turns negative here; TextOf casts it back to unsigned,
        // which restores it.
        return static_cast<int>(s_.texts.Add(t));
    }

    // Turns a bare string into an instruction. Whatever must outlive the call is copied or reduced
    // to a number, as s may be a view of the reader's scratch buffer.
    Node StringNode(std::string_view s) {
        // Tested first, so "^done" is the text "done" and not the command of that name.
        if (!s.empty() && s[0] == '^') {
            Node n{Op::Text};
            n.a = NewText(s.substr(1));
            return n;
        }
        if (s == "\n") return Node{Op::Newline};
        if (s == "<>") return Node{Op::Glue};
        if (s == "void") return Node{Op::Void};
        auto& cmds = Commands();
        if (auto it = cmds.find(s); it != cmds.end()) {
            Node n{Op::Command};
            n.sub = static_cast<uint8_t>(it->second);
            return n;
        }
        auto& nat = Natives();
        if (auto it = nat.find(s); it != nat.end()) {
            Node n{Op::Native};
            n.sub = static_cast<uint8_t>(it->second);
            return n;
        }
        r_.Fail("unknown instruction \"" + std::string(s) + "\"");
    }

    // Stores the value by its JSON type and leaves its meaning to Instruction, as the key that
    // decides the kind of instruction may come later in the object.
    void ReadField(Field& f) {
        f.type = r_.Peek();
        switch (f.type) {
        case json::Token::String: {
            std::string_view v = r_.ReadString();
            f.str = std::string(v);
            // Tells the reader's two kinds of string apart: an escape-free one lies inside the
            // text and has an offset there, a decoded one lies in the reader's own buffer.
            f.inText = v.data() >= text_.data() && v.data() + v.size() <= text_.data() + text_.size();
            if (f.inText) f.offset = static_cast<uint32_t>(v.data() - text_.data());
            break;
        }
        case json::Token::Number:
            f.num = r_.ReadNumber(&f.isInt);
            break;
        case json::Token::Bool:
            f.b = r_.ReadBool();
            break;
        case json::Token::Null:
            r_.ReadNull();
            break;
        case json::Token::Object: {
            r_.BeginObject();
            std::string_view k;
            while (r_.NextKey(k)) {
                std::string name(k);
                f.listItems.emplace_back(std::move(name), r_.ReadInt());
            }
            break;
        }
        case json::Token::Array:
            // ParseObject sends arrays under other keys to ParseContainer, so only "origins" gets
            // here.
            r_.BeginArray();
            while (r_.NextElement()) f.strs.emplace_back(r_.ReadString());
            break;
        case json::Token::End:
            r_.Fail("unexpected end of text");
        }
    }

    // An object in a content array: an instruction, or (as the last element) the named content.
    void ParseObject(Container* c, bool& terminated) {
        r_.BeginObject();
        std::string_view key;
        std::vector<Field> fields;  // local: nested containers recurse into this function
        std::vector<NamedEntry> named;
        int flags = -1;
        std::string ownName;
        while (r_.NextKey(key)) {
            if (key == "#f") {
                flags = r_.ReadInt();
                continue;
            }
            if (key == "#n") {
                ownName = std::string(r_.ReadString());
                continue;
            }
            // An array value is a named container, except for "origins", which belongs to a list
            // literal.
            if (r_.Peek() == json::Token::Array && key != "origins") {
                // Interned before the recursion, since reading the child may overwrite the buffer
                // that key points to.
                int id = s_.Intern(key);
                Container* child = ParseContainer(c, -1);
                // Set after the child is read, so the key it is stored under replaces a name the
                // child gave itself.
                child->nameId = id;
                named.emplace_back(id, child);
                continue;
            }
            Field& f = fields.emplace_back();
            f.key = std::string(key);
            ReadField(f);
        }
        // Named children, flags, a name of its own or an empty object mark the end of the
        // container: {"#f":1} closes it with countFlags 1, while {"->":"knot"} is an instruction.
        bool isTerminal = named.size() > 0 || flags >= 0 || !ownName.empty() || fields.empty();
        if (isTerminal) {
            if (!fields.empty()) r_.Fail("unexpected field \"" + fields[0].key + "\" in a container's named content");
            // Fetched only now, as reading the named children may have moved the levels. The
            // entries join those of the nested containers, so the duplicate check covers both.
            Building& b = building_[depth_ - 1];
            for (auto& entry : named) b.named.push_back(entry);
            if (flags >= 0) c->countFlags = static_cast<uint8_t>(flags);
            // Set before ParseContainer returns, so the parent sees the name when it decides
            // whether to list this child.
            if (!ownName.empty()) c->nameId = s_.Intern(ownName);
            terminated = true;
            return;
        }
        // Get and Flag search fields_, so the fields move there once no nested container can still
        // be read in between.
        fields_.swap(fields);
        Add(Instruction());
    }

    const Field* Get(std::string_view key) const {
        // When a key is repeated, the first occurrence counts.
        for (const Field& f : fields_)
            if (f.key == key) return &f;
        return nullptr;
    }
    // The field must exist: f is dereferenced without a test, so callers find it first.
    const std::string& NeedString(const Field* f, std::string_view what) {
        if (f->type != json::Token::String) r_.Fail(std::string(what) + " must be a string");
        return f->str;
    }
    // Only a JSON true counts; a missing key, false or a number such as 1 all give false.
    bool Flag(std::string_view key) const {
        const Field* f = Get(key);
        return f && f->type == json::Token::Bool && f->b;
    }

    // Where a static path is until ResolvePaths.
    int32_t PathRef(const Field* f, std::string_view what) {
        // An escaped path has no usable offset, as its raw text differs from the decoded one, so
        // the decoded copy is kept. The second copied path gets the reference 0x80000001, from
        // which PathAt recovers index 1.
        NeedString(f, what);
        if (f->inText) return static_cast<int32_t>(f->offset);
        copiedPaths_.push_back(f->str);
        return static_cast<int32_t>(PATH_COPIED | static_cast<uint32_t>(copiedPaths_.size() - 1));
    }
    std::string_view PathAt(int32_t ref) const {
        const auto r = static_cast<uint32_t>(ref);
        if (r & PATH_COPIED) return copiedPaths_[r & ~PATH_COPIED];
        std::string_view rest = text_.substr(r);
        return rest.substr(0, rest.find('"'));
    }

    // Checks for the defining keys in a fixed order, and the first one present decides the kind.
    // Each branch then looks up its own modifiers; keys it does not look up are ignored.
    Node Instruction() {
        const Field* f;
        if ((f = Get("->")) || (f = Get("f()")) || (f = Get("->t->"))) {
            Node n{Op::Divert};
            if (Flag("c")) n.flags |= DIVERT_CONDITIONAL;
            if (Flag("var")) {
                n.sub = static_cast<uint8_t>(DivertKind::Variable);
                // The target is known only when the variable is read at run time, so the node
                // keeps the name id and ResolvePaths leaves it alone.
                n.a = s_.Intern(NeedString(f, "divert target"));
                if (f->key == "f()")
                    n.flags |= DIVERT_PUSH_FUNCTION;
                else if (f->key == "->t->")
                    n.flags |= DIVERT_PUSH_TUNNEL;
            } else {
                const DivertKind kind = f->key == "f()"     ? DivertKind::Function
                                        : f->key == "->t->" ? DivertKind::Tunnel
                                                            : DivertKind::Plain;
                n.sub = static_cast<uint8_t>(kind);
                // The low flag bits must stay zero until then, because ResolvePaths combines the
                // target index into them with OR.
                n.a = PathRef(f, "divert target");  // resolved later
            }
            return n;
        }
        if ((f = Get("x()"))) {
            Node n{Op::Divert};
            n.sub = static_cast<uint8_t>(DivertKind::External);
            n.a = s_.Intern(NeedString(f, "external function name"));
            if (const Field* a = Get("exArgs")) {
                // The count shares the flags with DIVERT_CONDITIONAL and has only the eight bits
                // of DIVERT_ARGS.
                if (a->type != json::Token::Number || !a->isInt || a->num < 0 || a->num > 255)
                    r_.Fail("exArgs must be a small integer");
                n.flags |= static_cast<uint16_t>(a->num);
            }
            if (Flag("c")) n.flags |= DIVERT_CONDITIONAL;
            // Each name is listed once, however often the function is called.
            if (std::find(s_.externalNames.begin(), s_.externalNames.end(), n.a) == s_.externalNames.end())
                s_.externalNames.push_back(n.a);
            return n;
        }
        if ((f = Get("*"))) {
            Node n{Op::ChoicePoint};
            n.a = PathRef(f, "choice target");
            if (const Field* fl = Get("flg")) {
                // 31 is all five CHOICE_ flags together: 1 + 2 + 4 + 8 + 16.
                if (fl->type != json::Token::Number || !fl->isInt || fl->num < 0 || fl->num > 31)
                    r_.Fail("choice flags must be an integer from 0 to 31");
                n.flags = static_cast<uint16_t>(fl->num);
            }
            return n;
        }
        if ((f = Get("VAR=")) || (f = Get("temp="))) {
            Node n{Op::VarAssign};
            n.a = s_.Intern(NeedString(f, "variable name"));
            if (f->key == "VAR=") n.flags |= ASSIGN_GLOBAL;
            // An assignment counts as a declaration unless "re" is true: {"temp=":"y"} gets
            // ASSIGN_NEW alone, {"VAR=":"x","re":true} gets ASSIGN_GLOBAL alone.
            if (!Flag("re")) n.flags |= ASSIGN_NEW;
            return n;
        }
        if ((f = Get("VAR?"))) {
            Node n{Op::VarRef};
            n.a = s_.Intern(NeedString(f, "variable name"));
            return n;
        }
        if ((f = Get("CNT?"))) {
            Node n{Op::ReadCount};
            n.a = PathRef(f, "read count target");
            return n;
        }
        if ((f = Get("^->"))) {
            Node n{Op::Constant};
            // Made from the path text as written. ResolvePaths does not visit constants, so a
            // target that does not exist raises no error during loading.
            n.a = NewConstant(Value::DivertTarget(NeedString(f, "divert target")));
            return n;
        }
        if ((f = Get("^var"))) {
            Node n{Op::Constant};
            int ci = -1;
            if (const Field* ciF = Get("ci")) {
                // The upper bound also keeps the cast to int below in range.
                if (ciF->type != json::Token::Number || !ciF->isInt || ciF->num < -1 || ciF->num > 1e6)
                    r_.Fail("ci must be an integer");
                ci = static_cast<int>(ciF->num);
            }
            n.a = NewConstant(Value::VariablePointer(NeedString(f, "variable name"), ci));
            return n;
        }
        if ((f = Get("list"))) {
            ListValue list;
            for (auto& [full, value] : f->listItems) {
                // The first dot separates origin and item: "Colors.red" is item "red" of list
                // "Colors".
                size_t dot = full.find('.');
                if (dot == std::string::npos) r_.Fail("list item \"" + full + "\" has no origin");
                list.Items.push_back({full.substr(0, dot), full.substr(dot + 1), value});
            }
            // Explicit origins let an empty list still name its lists. Without them the distinct
            // origins of the items are used, in order of first appearance, so an empty list has
            // none.
            if (const Field* o = Get("origins"))
                list.OriginNames = o->strs;
            else
                for (auto& item : list.Items)
                    if (std::find(list.OriginNames.begin(), list.OriginNames.end(), item.OriginName) ==
                        list.OriginNames.end())
                        list.OriginNames.push_back(item.OriginName);
            Node n{Op::Constant};
            n.a = NewConstant(Value::List(std::move(list)));
            // The check runs after reading has finished, when the reader stands at the end, so the
            // position for its message is recorded now.
            listLiterals_.push_back({n.a, r_.Where()});
            return n;
        }
        if ((f = Get("#"))) {
            Node n{Op::LegacyTag};
            n.a = NewText(NeedString(f, "tag"));
            return n;
        }
        r_.Fail("unknown instruction object with key \"" + fields_[0].key + "\"");
    }

    // Checks that each item's list and name are defined. The item's value is not compared with the
    // definition.
    void CheckListLiterals() {
        for (auto& [index, where] : listLiterals_) {
            for (const ListItem& item : s_.constants[index].AsList().Items) {
                const ListDefinition* def = s_.FindList(item.OriginName);
                bool found = def && std::any_of(def->items.begin(), def->items.end(),
                                                [&](const auto& p) { return p.first == item.ItemName; });
                if (!found)
                    throw LoadError("list value names an unknown item '" + item.FullName() + "' (" + where + ")");
            }
        }
    }

    std::string Where(const Container* from) const {
        const std::string& w = s_.PathOf(from);
        return w.empty() ? std::string("the root") : "'" + w + "'";
    }

    // Replaces each path reference in Node::a by a container id or an index into farTargets. It
    // must run once only, since a second pass would take those numbers for text offsets. The
    // container that holds the instruction is the starting point for relative paths.
    void ResolvePaths() {
        CheckListLiterals();
        for (size_t id = 0; id < s_.containers.size(); ++id) {
            Container* from = &s_.containers[id];
            for (Node& n : from->content) {
                switch (n.op) {
                case Op::ReadCount: {
                    std::string_view path = PathAt(n.a);
                    Container* c = s_.ResolveContainer(path, from);
                    if (!c)
                        throw LoadError("read count target '" + std::string(path) + "' in " + Where(from) +
                                        " does not exist");
                    n.a = c->id;
                    break;
                }
                case Op::ChoicePoint: {
                    std::string_view path = PathAt(n.a);
                    // The two lookups tell apart a path that leads nowhere and one that ends at a
                    // plain instruction, so each gets its own message.
                    if (s_.Resolve(path, from).IsNull())
                        throw LoadError("choice target '" + std::string(path) + "' in " + Where(from) +
                                        " does not exist");
                    Container* c = s_.ResolveContainer(path, from);
                    if (!c)
                        throw LoadError("choice target '" + std::string(path) + "' in " + Where(from) +
                                        " is not a container");
                    n.a = c->id;
                    break;
                }
                case Op::Divert: {
                    const auto kind = static_cast<DivertKind>(n.sub);
                    // External and variable diverts hold a name id in a, not a path reference.
                    if (kind != DivertKind::Plain && kind != DivertKind::Function && kind != DivertKind::Tunnel) break;
                    std::string_view path = PathAt(n.a);
                    const Pointer target = s_.Resolve(path, from);
                    if (target.IsNull())
                        throw LoadError("divert target '" + std::string(path) + "' in " + Where(from) +
                                        " does not exist");
                    // Index 32767 is itself the far marker, so 32766 is the largest kept in the
                    // flags. A conditional divert to index 3 ends up with flags 0x8003. Resolve
                    // gives an index of 0 or more on success, so the cast is sound.
                    if (target.index < DIVERT_FAR) {
                        n.a = target.container->id;
                        n.flags |= static_cast<uint16_t>(target.index);
                    } else {
                        // For a far target a is the position in farTargets, and DivertOf reads the
                        // container from there too.
                        n.a = static_cast<int32_t>(s_.farTargets.size());
                        n.flags |= DIVERT_FAR;
                        s_.farTargets.push_back(target);
                    }
                    break;
                }
                default:
                    break;
                }
            }
        }
    }

    std::string_view text_;
    json::Reader r_;
    Compiled& s_;
    std::vector<Building> building_;
    // Number of containers open now; the innermost one is building_[depth_ - 1].
    size_t depth_ = 0;
    std::vector<Field> fields_;
    std::unordered_map<int, int> intConstants_;
    std::vector<std::string> copiedPaths_;
    // Constant index of each list literal and where in the text it ended.
    std::vector<std::pair<int, std::string>> listLiterals_;
};

}  // namespace

std::unique_ptr<Compiled> LoadCompiled(std::string_view text) {
    // Removed before the Loader sees the text, so path offsets and reported columns count from
    // after the mark.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    auto story = std::make_unique<Compiled>();
    // Syntax errors are rethrown as LoadError, so callers have one type to catch; a LoadError from
    // Run passes through unchanged. In both cases the partly built story is freed with its
    // unique_ptr.
    try {
        Loader(text, *story).Run();
    } catch (const json::SyntaxError& e) { throw LoadError(std::string("invalid compiled story: ") + e.what()); }
    return story;
}

}  // namespace ink
