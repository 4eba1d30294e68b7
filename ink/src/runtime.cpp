#include "runtime.h"

#include <algorithm>
#include <type_traits>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

namespace ink {

namespace {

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

const char* NativeName(NativeOp op) {
    static const char* names[] = {
        "+",  "-",  "/",  "*",        "%",        "_",        "==",         ">",          "<",          ">=",  "<=",
        "!=", "!",  "&&", "||",       "MIN",      "MAX",      "POW",        "FLOOR",      "CEILING",    "INT", "FLOAT",
        "?",  "!?", "L^", "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT"};
    return names[static_cast<int>(op)];
}

bool IsUnary(NativeOp op) {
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
int Rank(ValueType t) {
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

const char* TypeName(ValueType t) {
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
bool IsPlainText(const char* p, size_t n) {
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
void AppendClean(std::string& out, TextCleanState& st, std::string_view piece) {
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

std::string CleanOutputWhitespace(std::string_view str) {
    std::string out;
    TextCleanState st;
    AppendClean(out, st, str);
    return out;
}

const ListItem* MaxItem(const ListValue& l) {
    const ListItem* m = nullptr;
    for (const ListItem& i : l.Items)
        if (!m || i.Value > m->Value) m = &i;
    return m;
}
const ListItem* MinItem(const ListValue& l) {
    const ListItem* m = nullptr;
    for (const ListItem& i : l.Items)
        if (!m || i.Value < m->Value) m = &i;
    return m;
}
bool HasItem(const ListValue& l, const ListItem& item) {
    return std::find(l.Items.begin(), l.Items.end(), item) != l.Items.end();
}
bool ListContainsAll(const ListValue& a, const ListValue& b) {
    if (a.Items.empty() || b.Items.empty()) return false;
    for (const ListItem& i : b.Items)
        if (!HasItem(a, i)) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- construction and state

StoryImpl::StoryImpl(std::string_view json) : story_(LoadCompiled(json)) {
    const Compiled& s = *story_;
    int declId = s.FindName("global decl");
    globalDecl_ = declId >= 0 ? s.root->Named(declId) : nullptr;
    globalOfName_.assign(s.names.size(), -1);
    // Globals are the variables the global declarations introduce.
    if (globalDecl_) {
        std::vector<const Container*> todo{globalDecl_};
        while (!todo.empty()) {
            const Container* c = todo.back();
            todo.pop_back();
            for (const Node& n : c->content) {
                if (n.op == Op::SubContainer) todo.push_back(s.ContainerOf(n));
                if (n.op == Op::VarAssign && (n.flags & ASSIGN_GLOBAL) && globalOfName_[n.a] < 0) {
                    globalOfName_[n.a] = static_cast<int>(globalNameIds_.size());
                    globalNameIds_.push_back(n.a);
                }
            }
            for (auto& [id, child] : c->named) todo.push_back(child);
        }
    }
    counters_.globals.assign(globalNameIds_.size(), Value());
    counters_.visits.assign(s.containers.size(), 0);
    counters_.turns.assign(s.containers.size(), NEVER_TURN);
    InitFlow();
    if (globalDecl_) {
        Pointer original = CurrentPointer();
        ChoosePath({globalDecl_, 0}, false);
        inGlobalDecl_ = true;
        try {
            ContinueInternal();
        } catch (const StoryError& e) { throw LoadError(std::string("the global declarations failed: ") + e.what()); }
        inGlobalDecl_ = false;
        SetCurrentPointer(original);
    }
    defaultCounters_.globals = counters_.globals;
    flow_.errors.clear();
    flow_.warnings.clear();
    OutputTouched(0);
}

namespace {
// A call stack of one frame at the given position.
Thread SingleFrameThread(Pointer at) {
    Thread t;
    t.frames.emplace_back().ptr = at;
    return t;
}
}  // namespace

void StoryImpl::InitFlow() {
    flow_ = Flow();
    flow_.threads.push_back(SingleFrameThread({story_->root, 0}));
    choicesDirty_ = true;
    OutputTouched(0);
}

void StoryImpl::ResetState() {
    snapshot_.reset();
    undo_.clear();
    InitFlow();
    int seed = flow_.storySeed;
    counters_.visits.assign(story_->containers.size(), 0);
    counters_.turns.assign(story_->containers.size(), NEVER_TURN);
    counters_.visitedIds.clear();
    counters_.turnIds.clear();
    std::vector<Value> before = counters_.globals;
    counters_.globals = defaultCounters_.globals;
    flow_.storySeed = seed;
    for (size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == counters_.globals[i])) changedGlobals_.emplace_back(static_cast<int>(i), before[i]);
    FireObservers();
}

// ---------------------------------------------------------------- call stack

void StoryImpl::CheckWorkBounds(long long steps) const {
    if (CurThread().frames.size() > static_cast<size_t>(MAX_CALL_DEPTH))
        throw StoryError("more than " + std::to_string(MAX_CALL_DEPTH) +
                         " nested calls of functions or tunnels: does a function call itself without end?");
    if (flow_.threads.size() > static_cast<size_t>(MAX_CALL_DEPTH))
        throw StoryError("more than " + std::to_string(MAX_CALL_DEPTH) +
                         " threads at once: does a thread start itself without end?");
    if (flow_.evalStack.size() > MAX_EVALUATION_STACK)
        throw StoryError("more than " + std::to_string(MAX_EVALUATION_STACK) +
                         " values waiting on the evaluation stack");
    if (steps > MAX_STEPS_PER_LINE)
        throw StoryError("no line after " + std::to_string(MAX_STEPS_PER_LINE) +
                         " steps: does the story loop without printing anything or offering a choice?");
}

void StoryImpl::PushFrame(FrameType type, int evalHeight, int outputLength) {
    Frame f;
    f.ptr = CurFrame().ptr;
    f.type = type;
    f.evalStackHeightWhenPushed = evalHeight;
    f.functionStartInOutputStream = outputLength;
    CurThread().frames.push_back(std::move(f));
}

void StoryImpl::PopFrame() {
    if (CurFrame().type == FrameType::Function) TrimWhitespaceFromFunctionEnd();
    if (!CanPop()) Error("Mismatched push/pop in Callstack");
    CurThread().frames.pop_back();
}

Thread StoryImpl::ForkThread() {
    Thread t = CurThread();
    t.index = ++flow_.threadCounter;
    return t;
}

void StoryImpl::ForceEnd() {
    flow_.threads.clear();
    flow_.threads.push_back(SingleFrameThread({}));
    flow_.choices.clear();
    choicesDirty_ = true;
    flow_.didSafeExit = true;
}

void StoryImpl::ResetCallstack() { ForceEnd(); }

// ---------------------------------------------------------------- errors

void StoryImpl::Error(const std::string& message) { throw StoryError(message); }

void StoryImpl::AddError(const std::string& message, bool warning) {
    std::string full = warning ? "RUNTIME WARNING: " : "RUNTIME ERROR: ";
    if (!CurrentPointer().IsNull()) full += "(" + story_->PointerPath(CurrentPointer()) + "): ";
    full += message;
    (warning ? flow_.warnings : flow_.errors).push_back(std::move(full));
}

void StoryImpl::Warning(const std::string& message) { AddError(message, true); }

// ---------------------------------------------------------------- continuing

std::string StoryImpl::Continue() {
    ContinueInternal();
    return CurrentText();
}

void StoryImpl::ContinueInternal() {
    if (!CanContinue()) throw StoryError("Can't continue - should check canContinue before calling Continue");
    if (!externalsValidated_ && !inGlobalDecl_) {
        externalsValidated_ = true;
        std::string missing = MissingExternals();
        if (!missing.empty()) {
            AddError("Missing function binding for external" + missing + ", and no fallback ink function found.",
                     false);
            throw StoryError(flow_.errors.front());
        }
    }
    flow_.didSafeExit = false;
    flow_.output.clear();
    flow_.openStrings = 0;
    OutputTouched(0);
    if (++continueDepth_ == 1) batchingObservers_ = true;
    bool endsInNewline = false;
    sawLookaheadUnsafeFunctionAfterNewline_ = false;
    long long steps = 0;
    do {
        try {
            endsInNewline = ContinueSingleStep();
            CheckWorkBounds(++steps);
        } catch (const StoryError& e) {
            AddError(e.what(), false);
            break;
        }
        if (endsInNewline) break;
    } while (CanContinue());

    if (endsInNewline || !CanContinue()) {
        if (snapshot_) RestoreSnapshot();
        if (!CanContinue()) {
            if (CanPopThread())
                AddError("Thread available to pop, threads should always be flat by the end of evaluation?", false);
            if (flow_.choices.empty() && !flow_.didSafeExit) {
                if (CanPop(FrameType::Tunnel))
                    AddError("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?",
                             false);
                else if (CanPop(FrameType::Function))
                    AddError("unexpectedly reached end of content. Do you need a '~ return'?", false);
                else if (!CanPop())
                    AddError("ran out of content. Do you need a '-> DONE' or '-> END'?", false);
                else
                    AddError("unexpectedly reached end of content for unknown reason. Please debug compiler!", false);
            }
        }
        flow_.didSafeExit = false;
        sawLookaheadUnsafeFunctionAfterNewline_ = false;
    }
    choicesDirty_ = true;
    if (--continueDepth_ == 0) {
        batchingObservers_ = false;
        FireObservers();
    }
    if (!flow_.errors.empty()) throw StoryError(flow_.errors.front());
}

namespace {
NewlineChange CalculateNewlineChange(const std::string& prevText, const std::string& currText, size_t prevTags,
                                     size_t currTags) {
    bool newlineStillExists =
        currText.size() >= prevText.size() && !prevText.empty() && currText[prevText.size() - 1] == '\n';
    if (prevTags == currTags && prevText.size() == currText.size() && newlineStillExists)
        return NewlineChange::NoChange;
    if (!newlineStillExists) return NewlineChange::NewlineRemoved;
    if (currTags > prevTags) return NewlineChange::ExtendedBeyondNewline;
    for (size_t i = prevText.size(); i < currText.size(); ++i)
        if (currText[i] != ' ' && currText[i] != '\t') return NewlineChange::ExtendedBeyondNewline;
    return NewlineChange::NoChange;
}
}  // namespace

bool StoryImpl::ContinueSingleStep() {
    Step();
    if (!CanContinue() && CurFrame().type != FrameType::FunctionEvaluationFromGame) TryFollowDefaultInvisibleChoice();
    if (!InStringEvaluation()) {
        if (snapshot_) {
            NewlineChange change = LookaheadChange();
            if (change == NewlineChange::ExtendedBeyondNewline || sawLookaheadUnsafeFunctionAfterNewline_) {
                RestoreSnapshot();
                return true;
            }
            if (change == NewlineChange::NewlineRemoved) DiscardSnapshot();
        }
        if (OutputEndsInNewline()) {
            if (CanContinue()) {
                if (!snapshot_) TakeSnapshot();
            } else {
                DiscardSnapshot();
            }
        }
    }
    return false;
}

// How the output changed since the snapshot taken at a newline. While the output up to the
// snapshot is untouched, its text still ends in that newline, and the line is extended exactly
// when new text outside tags holds anything but spaces and tabs: no need to build the text.
NewlineChange StoryImpl::LookaheadChange() {
    if (snapTouchedFrom_ < snapText_.upTo)
        return CalculateNewlineChange(snapText_.text, CurrentText(), snapTagCount_, CurrentTags().size());
    if (snapText_.text.empty() || snapText_.text.back() != '\n') return NewlineChange::NewlineRemoved;
    const auto& out = flow_.output;
    bool inTag = snapText_.clean.inTag;
    bool tagsMayChange = inTag;  // text added to an open tag can make it count
    for (size_t i = snapText_.upTo; i < out.size(); ++i) {
        const OutItem& o = out[i];
        if (o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag || o.kind == OutItem::LegacyTag) {
            tagsMayChange = true;
            if (o.kind != OutItem::LegacyTag) inTag = o.kind == OutItem::BeginTag;
        } else if (o.kind == OutItem::Text && !inTag) {
            for (char c : o.text)
                if (c != ' ' && c != '\t') return NewlineChange::ExtendedBeyondNewline;
        }
    }
    if (tagsMayChange && CurrentTags().size() > snapTagCount_) return NewlineChange::ExtendedBeyondNewline;
    return NewlineChange::NoChange;
}

void StoryImpl::TakeSnapshot() {
    if (spareFlow_) {
        *spareFlow_ = flow_;  // reuses the buffers of the last snapshot
        snapshot_ = std::move(spareFlow_);
    } else {
        snapshot_ = std::make_unique<Flow>(flow_);
    }
    CurrentText();
    snapText_ = text_;
    snapTagCount_ = CurrentTags().size();
    snapTouchedFrom_ = SIZE_MAX;
    undo_.clear();
    snapshotVisitedIds_ = counters_.visitedIds.size();
    snapshotTurnIds_ = counters_.turnIds.size();
}

void StoryImpl::RestoreSnapshot() {
    std::swap(flow_, *snapshot_);
    spareFlow_ = std::move(snapshot_);
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        switch (it->kind) {
        case UndoEntry::Global:
            counters_.globals[it->index] = std::move(it->oldValue);
            break;
        case UndoEntry::Visit:
            counters_.visits[it->index] = it->oldInt;
            break;
        case UndoEntry::Turn:
            counters_.turns[it->index] = it->oldInt;
            break;
        }
    }
    undo_.clear();
    counters_.visitedIds.resize(snapshotVisitedIds_);
    counters_.turnIds.resize(snapshotTurnIds_);
    // The text goes back to what it was for the restored output, without rebuilding it.
    std::swap(text_, snapText_);
    outputTouchedFrom_ = SIZE_MAX;
    textDirty_ = false;
    tagsDirty_ = true;
    choicesDirty_ = true;
}

void StoryImpl::DiscardSnapshot() {
    if (snapshot_) spareFlow_ = std::move(snapshot_);
    undo_.clear();
}

// ---------------------------------------------------------------- stepping

namespace {
// The container a pointer designates, if it designates one.
Container* DesignatedContainer(const Compiled& story, const Pointer& p) {
    if (p.index < 0 || p.container->content.empty()) return p.container;
    if (p.index >= static_cast<int>(p.container->content.size())) return nullptr;
    const Node& n = p.container->content[p.index];
    return n.op == Op::SubContainer ? story.ContainerOf(n) : nullptr;
}
}  // namespace

void StoryImpl::Step() {
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull()) return;
    Container* enter = DesignatedContainer(*story_, pointer);
    while (enter) {
        VisitContainer(enter, true);
        if (enter->content.empty()) break;
        pointer = {enter, 0};
        enter = DesignatedContainer(*story_, pointer);
    }
    SetCurrentPointer(pointer);

    const Node* node = nullptr;
    if (pointer.index >= 0 && pointer.index < static_cast<int>(pointer.container->content.size())) {
        node = &pointer.container->content[pointer.index];
        if (node->op == Op::SubContainer) node = nullptr;
    }
    bool shouldAddToStream = node != nullptr;
    if (node) {
        if (PerformLogic(*node)) shouldAddToStream = false;
        if (CurrentPointer().IsNull()) return;
        if (node->op == Op::ChoicePoint) {
            ProcessChoice(*node);
            shouldAddToStream = false;
        }
    }
    if (shouldAddToStream) {
        bool eval = CurFrame().inExpressionEvaluation;
        switch (node->op) {
        case Op::Text:
            if (eval)
                Push(Value::String(std::string(story_->TextOf(*node))));
            else
                PushOutputText(story_->TextOf(*node), nullptr);
            break;
        case Op::Newline:
            if (eval)
                Push(Value::String("\n"));
            else
                PushOutputText("\n", nullptr);
            break;
        case Op::Glue:
            if (!eval) PushOutput(OutItem::Marker(OutItem::Glue));
            break;
        case Op::Constant: {
            const Value& v = story_->ConstantOf(*node);
            if (v.IsVariablePointer() && v.ContextIndex() == -1) {
                int id = story_->Intern(v.VariableName());
                if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
                Value resolved = Value::VariablePointer(v.VariableName(), ContextForVariable(id));
                if (eval) Push(std::move(resolved));
            } else if (eval) {
                Push(v);
            } else if (v.IsString()) {
                PushOutputText(v.AsString(), ValueAccess::SharedString(v));
            }
            break;
        }
        case Op::Void:
            if (eval) Push(Value());
            break;
        case Op::LegacyTag:
            if (!eval) {
                OutItem t = OutItem::Marker(OutItem::LegacyTag);
                t.text = story_->TextOf(*node);
                PushOutput(std::move(t));
            }
            break;
        default:
            break;
        }
    }
    NextContent();
    if (node && node->op == Op::Command && static_cast<Cmd>(node->sub) == Cmd::StartThread) {
        Thread t = CurThread();
        t.index = ++flow_.threadCounter;
        flow_.threads.push_back(std::move(t));
    }
}

void StoryImpl::NextContent() {
    CurThread().previousPointer = CurrentPointer();
    if (!flow_.diverted.IsNull()) {
        SetCurrentPointer(flow_.diverted);
        flow_.diverted = {};
        VisitChangedContainersDueToDivert();
        if (!CurrentPointer().IsNull()) return;
    }
    if (!IncrementContentPointer()) {
        bool didPop = false;
        if (CanPop(FrameType::Function)) {
            PopFrame();
            if (CurFrame().inExpressionEvaluation) Push(Value());
            didPop = true;
        } else if (CanPopThread()) {
            flow_.threads.pop_back();
            didPop = true;
        } else if (CurFrame().type == FrameType::FunctionEvaluationFromGame) {
            SetCurrentPointer({});
            flow_.didSafeExit = true;
        }
        if (didPop && !CurrentPointer().IsNull()) NextContent();
    }
}

bool StoryImpl::IncrementContentPointer() {
    bool ok = true;
    Pointer p = CurrentPointer();
    p.index++;
    while (p.index >= static_cast<int>(p.container->content.size())) {
        ok = false;
        Container* ancestor = p.container->parent;
        if (!ancestor) break;
        int indexInAncestor = p.container->indexInParent;
        if (indexInAncestor < 0) break;
        p = {ancestor, indexInAncestor + 1};
        ok = true;
    }
    if (!ok) p = {};
    SetCurrentPointer(p);
    return ok;
}

void StoryImpl::VisitContainer(const Container* c, bool atStart) {
    if (!(c->countFlags & COUNT_START_ONLY) || atStart) {
        if (c->countFlags & COUNT_VISITS) IncrementVisit(c);
        if (c->countFlags & COUNT_TURNS) RecordTurn(c);
    }
}

void StoryImpl::VisitChangedContainersDueToDivert() {
    const Pointer& prev = CurThread().previousPointer;
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull() || pointer.index == -1) return;
    ancestorScratch_.clear();
    if (!prev.IsNull()) {
        const Container* a = DesignatedContainer(*story_, prev);
        if (!a) a = prev.container;
        for (; a; a = a->parent) ancestorScratch_.push_back(a);
    }
    const Container* childContainer = DesignatedContainer(*story_, pointer);
    const Container* ancestor;
    bool childIsFirst;
    if (childContainer) {
        ancestor = childContainer->parent;
        childIsFirst = childContainer->indexInParent == 0;
    } else {
        if (pointer.index >= static_cast<int>(pointer.container->content.size())) return;
        ancestor = pointer.container;
        childIsFirst = pointer.index == 0;
    }
    bool allChildrenEnteredAtStart = true;
    while (ancestor &&
           (std::find(ancestorScratch_.begin(), ancestorScratch_.end(), ancestor) == ancestorScratch_.end() ||
            (ancestor->countFlags & COUNT_START_ONLY))) {
        bool enteringAtStart = !ancestor->content.empty() && childIsFirst && allChildrenEnteredAtStart;
        if (!enteringAtStart) allChildrenEnteredAtStart = false;
        VisitContainer(ancestor, enteringAtStart);
        childIsFirst = ancestor->indexInParent == 0;
        ancestor = ancestor->parent;
    }
}

Pointer StoryImpl::PointerAtPath(std::string_view path) {
    auto it = pathCache_.find(std::string(path));
    if (it != pathCache_.end()) return it->second;
    Pointer p;
    if (!path.empty()) {
        // The last component decides: an index points into its container, a name at the container itself.
        size_t dot = path.rfind('.');
        std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
        bool lastIsIndex =
            !last.empty() && std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (lastIsIndex) {
            Container* c = dot == std::string_view::npos ? story_->root : story_->ResolveContainer(path.substr(0, dot));
            int idx = std::atoi(std::string(last).c_str());
            if (c && idx < static_cast<int>(c->content.size())) p = {c, idx};
        } else {
            Container* c = story_->ResolveContainer(path);
            if (c && c != story_->root) p = {c, -1};
        }
    }
    if (p.IsNull())
        Error("Failed to find content at path '" + std::string(path) + "', and no approximation of it was possible.");
    pathCache_.emplace(std::string(path), p);
    return p;
}

void StoryImpl::ChoosePath(Pointer p, bool incrementTurn) {
    flow_.choices.clear();
    choicesDirty_ = true;
    if (!p.IsNull() && p.index == -1) p.index = 0;
    SetCurrentPointer(p);
    if (incrementTurn) flow_.currentTurnIndex++;
    VisitChangedContainersDueToDivert();
}

bool StoryImpl::TryFollowDefaultInvisibleChoice() {
    auto& all = flow_.choices;
    size_t invisible = 0;
    const ChoiceRecord* first = nullptr;
    for (const ChoiceRecord& c : all)
        if (c.invisibleDefault) {
            if (!first) first = &c;
            ++invisible;
        }
    if (invisible == 0 || all.size() > invisible) return false;
    Container* target = first->target;
    Thread t = first->thread;
    flow_.threads.clear();
    flow_.threads.push_back(std::move(t));
    if (snapshot_) {
        Thread forked = ForkThread();
        flow_.threads.clear();
        flow_.threads.push_back(std::move(forked));
    }
    ChoosePath({target, 0}, false);
    return true;
}

// ---------------------------------------------------------------- logic and flow control

Value StoryImpl::Pop() {
    if (flow_.evalStack.empty()) Error("Trying to pop an empty evaluation stack");
    Value v = std::move(flow_.evalStack.back());
    flow_.evalStack.pop_back();
    return v;
}

bool StoryImpl::PerformLogic(const Node& n) {
    switch (n.op) {
    case Op::Divert: {
        const DivertInfo d = story_->DivertOf(n);
        if (d.conditional) {
            Value cond = Pop();
            if (!cond.AsBool()) return true;
        }
        FrameType pushType = FrameType::Tunnel;
        bool pushes = false;
        switch (d.kind) {
        case DivertKind::Variable: {
            std::optional<Value> target = GetVariable(d.nameId);
            if (!target)
                Error("Tried to divert using a target from a variable that could not be found (" +
                      story_->names[d.nameId] + ")");
            if (!target->IsDivertTarget()) {
                std::string msg = "Tried to divert to a target from a variable, but the variable (" +
                                  story_->names[d.nameId] + ") didn't contain a divert target, it ";
                if (target->IsInt() && target->AsInt() == 0)
                    msg += "was empty/null (the value 0).";
                else
                    msg += "contained '" + target->ToString() + "'.";
                Error(msg);
            }
            flow_.diverted = PointerAtPath(target->TargetPath());
            if ((n.flags & DIVERT_PUSH) == DIVERT_PUSH_FUNCTION) {
                pushes = true;
                pushType = FrameType::Function;
            }
            if ((n.flags & DIVERT_PUSH) == DIVERT_PUSH_TUNNEL) {
                pushes = true;
                pushType = FrameType::Tunnel;
            }
            break;
        }
        case DivertKind::External:
            CallExternal(d);
            return true;
        case DivertKind::Function:
            flow_.diverted = d.target;
            pushes = true;
            pushType = FrameType::Function;
            break;
        case DivertKind::Tunnel:
            flow_.diverted = d.target;
            pushes = true;
            pushType = FrameType::Tunnel;
            break;
        case DivertKind::Plain:
            flow_.diverted = d.target;
            break;
        }
        if (pushes) PushFrame(pushType, 0, static_cast<int>(flow_.output.size()));
        if (flow_.diverted.IsNull())
            Error("Divert resolution failed: " +
                  (d.nameId >= 0 ? story_->names[d.nameId] : story_->PointerPath(d.target)));
        return true;
    }
    case Op::VarAssign: {
        Value v = Pop();
        Assign(n, std::move(v));
        return true;
    }
    case Op::VarRef: {
        std::optional<Value> v = GetVariable(n.a);
        if (!v) {
            Warning("Variable not found: '" + story_->names[n.a] +
                    "'. Using default value of 0 (false). This can happen with temporary variables if the declaration "
                    "hasn't yet been hit. Globals are always given a default value on load if a value doesn't exist in "
                    "the save state.");
            v = Value::Int(0);
        }
        Push(std::move(*v));
        return true;
    }
    case Op::ReadCount:
        Push(Value::Int(VisitCount(story_->ContainerOf(n))));
        return true;
    case Op::Native:
        Push(Native(static_cast<NativeOp>(n.sub)));
        return true;
    case Op::Command:
        HandleCommand(static_cast<Cmd>(n.sub));
        return true;
    default:
        return false;
    }
}

void StoryImpl::CallExternal(const DivertInfo& d) {
    auto it = externals_.find(d.nameId);
    if (it == externals_.end()) {
        Container* fallback = story_->root->Named(d.nameId);
        if (!fallback)
            Error("Trying to call EXTERNAL function '" + story_->names[d.nameId] +
                  "' which has not been bound, and fallback ink function could not be found.");
        PushFrame(FrameType::Function, 0, static_cast<int>(flow_.output.size()));
        flow_.diverted = {fallback, 0};
        return;
    }
    if (!it->second.lookaheadSafe && snapshot_) {
        sawLookaheadUnsafeFunctionAfterNewline_ = true;
        return;
    }
    std::vector<Value> args(d.externalArgs);
    for (int i = d.externalArgs - 1; i >= 0; --i) args[i] = Pop();
    Story::ExternalFunction fn = it->second.fn;  // the call may rebind
    Value result = fn(std::span<const Value>(args));
    Push(std::move(result));
}

void StoryImpl::HandleCommand(Cmd cmd) {
    Frame& frame = CurFrame();
    switch (cmd) {
    case Cmd::EvalStart:
        frame.inExpressionEvaluation = true;
        break;
    case Cmd::EvalEnd:
        frame.inExpressionEvaluation = false;
        break;
    case Cmd::EvalOutput:
        if (!flow_.evalStack.empty()) {
            Value v = Pop();
            if (v.IsString())
                PushOutputText(v.AsString(), ValueAccess::SharedString(v));
            else if (!v.IsNull()) {
                auto s = std::make_shared<const std::string>(v.ToString());
                PushOutputText(*s, s);
            }
        }
        break;
    case Cmd::NoOp:
        break;
    case Cmd::Duplicate:
        if (flow_.evalStack.empty()) Error("Trying to duplicate on an empty evaluation stack");
        Push(flow_.evalStack.back());
        break;
    case Cmd::PopEvaluatedValue:
        Pop();
        break;
    case Cmd::PopFunction:
    case Cmd::PopTunnel: {
        FrameType popType = cmd == Cmd::PopFunction ? FrameType::Function : FrameType::Tunnel;
        std::optional<Value> overrideTarget;
        if (popType == FrameType::Tunnel) {
            Value popped = Pop();
            if (popped.IsDivertTarget()) overrideTarget = std::move(popped);
        }
        if (CurFrame().type == FrameType::FunctionEvaluationFromGame) {
            SetCurrentPointer({});
            flow_.didSafeExit = true;
            break;
        }
        if (CurFrame().type != popType || !CanPop()) {
            auto name = [](FrameType t) -> std::string {
                if (t == FrameType::Function) return "function return statement (~ return)";
                if (t == FrameType::Tunnel) return "tunnel onwards statement (->->)";
                return "undefined";
            };
            std::string expected = CanPop() ? name(CurFrame().type) : "end of flow (-> END or choice)";
            Error("Found " + name(popType) + ", when expected " + expected);
        }
        PopFrame();
        if (overrideTarget) flow_.diverted = PointerAtPath(overrideTarget->TargetPath());
        break;
    }
    case Cmd::BeginString:
        PushOutput(OutItem::Marker(OutItem::BeginString));
        CurFrame().inExpressionEvaluation = false;
        break;
    case Cmd::EndString:
        EndStringEvaluation();
        break;
    case Cmd::BeginTag:
        PushOutput(OutItem::Marker(OutItem::BeginTag));
        break;
    case Cmd::EndTag:
        if (InStringEvaluation())
            EndTagInString();
        else
            PushOutput(OutItem::Marker(OutItem::EndTag));
        break;
    case Cmd::ChoiceCount:
        Push(Value::Int(static_cast<int>(flow_.choices.size())));
        break;
    case Cmd::Turns:
        Push(Value::Int(flow_.currentTurnIndex + 1));
        break;
    case Cmd::TurnsSince:
    case Cmd::ReadCount: {
        Value target = Pop();
        if (!target.IsDivertTarget()) {
            std::string extra =
                target.IsInt()
                    ? ". Did you accidentally pass a read count ('knot_name') instead of a target ('-> knot_name')?"
                    : "";
            Error("TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but saw " +
                  target.ToString() + extra);
        }
        Container* c = story_->ResolveContainer(target.TargetPath());
        int count;
        if (c)
            count = cmd == Cmd::TurnsSince ? TurnsSince(c) : VisitCount(c);
        else {
            count = cmd == Cmd::TurnsSince ? -1 : 0;
            Warning(std::string("Failed to find container for ") +
                    (cmd == Cmd::TurnsSince ? "TURNS_SINCE" : "READ_COUNT") + " lookup at " + target.TargetPath());
        }
        Push(Value::Int(count));
        break;
    }
    case Cmd::Random: {
        Value maxV = Pop();
        Value minV = Pop();
        if (!minV.IsInt()) Error("Invalid value for minimum parameter of RANDOM(min, max)");
        if (!maxV.IsInt()) Error("Invalid value for maximum parameter of RANDOM(min, max)");
        long long range = static_cast<long long>(maxV.AsInt()) - minV.AsInt() + 1;
        if (range <= 0)
            Error("RANDOM was called with minimum as " + std::to_string(minV.AsInt()) + " and maximum as " +
                  std::to_string(maxV.AsInt()) + ". The maximum must be larger");
        Prng prng(static_cast<long long>(flow_.storySeed) + flow_.previousRandom);
        int next = prng.Next();
        Push(Value::Int(static_cast<int>(next % range + minV.AsInt())));
        flow_.previousRandom = next;
        break;
    }
    case Cmd::SeedRandom: {
        Value seed = Pop();
        if (!seed.IsInt()) Error("Invalid value passed to SEED_RANDOM");
        flow_.storySeed = seed.AsInt();
        flow_.previousRandom = 0;
        Push(Value());
        break;
    }
    case Cmd::VisitIndex:
        Push(Value::Int(VisitCount(CurrentPointer().container) - 1));
        break;
    case Cmd::SequenceShuffleIndex:
        Push(Value::Int(NextSequenceShuffleIndex()));
        break;
    case Cmd::StartThread:
        break;  // the thread is forked once the pointer has moved on
    case Cmd::Done:
        if (CanPopThread())
            flow_.threads.pop_back();
        else {
            flow_.didSafeExit = true;
            SetCurrentPointer({});
        }
        break;
    case Cmd::End:
        ForceEnd();
        break;
    case Cmd::ListFromInt: {
        Value intVal = Pop();
        Value listName = Pop();
        if (!intVal.IsInt()) Error("Passed non-integer when creating a list element from a numerical value.");
        const ListDefinition* def = story_->FindList(listName.AsString());
        if (!def) Error("Failed to find LIST called " + listName.AsString());
        ListValue result;
        for (auto& [name, value] : def->items)
            if (value == intVal.AsInt()) {
                result.Items.push_back({def->name, name, value});
                break;
            }
        if (result.Items.empty()) result.OriginNames.push_back(def->name);
        Push(Value::List(std::move(result)));
        break;
    }
    case Cmd::ListRange: {
        Value maxV = Pop();
        Value minV = Pop();
        Value target = Pop();
        if (!target.IsList() || minV.IsNull() || maxV.IsNull())
            Error("Expected list, minimum and maximum for LIST_RANGE");
        const ListValue& list = target.AsList();
        ListValue result;
        result.OriginNames = EffectiveOrigins(list);
        if (!list.Items.empty()) {
            int lo = 0, hi = INT_MAX;
            if (minV.IsInt())
                lo = minV.AsInt();
            else if (minV.IsList() && !minV.AsList().Items.empty())
                lo = MinItem(minV.AsList())->Value;
            if (maxV.IsInt())
                hi = maxV.AsInt();
            else if (maxV.IsList() && !maxV.AsList().Items.empty())
                hi = MaxItem(maxV.AsList())->Value;
            std::vector<const ListItem*> ordered;
            for (const ListItem& i : list.Items) ordered.push_back(&i);
            std::stable_sort(ordered.begin(), ordered.end(), [](const ListItem* a, const ListItem* b) {
                if (a->Value != b->Value) return a->Value < b->Value;
                return a->OriginName < b->OriginName;
            });
            for (const ListItem* i : ordered)
                if (i->Value >= lo && i->Value <= hi) result.Items.push_back(*i);
        }
        Push(Value::List(std::move(result)));
        break;
    }
    case Cmd::ListRandom: {
        Value v = Pop();
        if (!v.IsList()) Error("Expected list for LIST_RANDOM");
        const ListValue& list = v.AsList();
        ListValue result;
        if (!list.Items.empty()) {
            Prng prng(static_cast<long long>(flow_.storySeed) + flow_.previousRandom);
            int next = prng.Next();
            const ListItem& item = list.Items[next % list.Items.size()];
            result.Items.push_back(item);
            result.OriginNames.push_back(item.OriginName);
            flow_.previousRandom = next;
        }
        Push(Value::List(std::move(result)));
        break;
    }
    }
}

int StoryImpl::NextSequenceShuffleIndex() {
    Value numElementsV = Pop();
    if (!numElementsV.IsInt()) Error("expected number of elements in sequence for shuffle index");
    const Container* seqContainer = CurrentPointer().container;
    int numElements = numElementsV.AsInt();
    Value seqCountV = Pop();
    int seqCount = seqCountV.AsInt();
    if (numElements <= 0) Error("expected a positive number of elements in sequence for shuffle index");
    int loopIndex = seqCount / numElements;
    int iterationIndex = seqCount % numElements;
    const std::string& path = story_->PathOf(seqContainer);
    long long hash = 0;
    for (unsigned char c : path) hash += c;
    Prng prng(hash + loopIndex + flow_.storySeed);
    std::vector<int> unpicked(numElements);
    for (int i = 0; i < numElements; ++i) unpicked[i] = i;
    for (int i = 0; i <= iterationIndex; ++i) {
        int chosen = prng.Next() % static_cast<int>(unpicked.size());
        int chosenIndex = unpicked[chosen];
        unpicked.erase(unpicked.begin() + chosen);
        if (i == iterationIndex) return chosenIndex;
    }
    return 0;
}

void StoryImpl::EndStringEvaluation() {
    auto& out = flow_.output;
    int i = static_cast<int>(out.size()) - 1;
    for (; i >= 0; --i)
        if (out[i].kind == OutItem::BeginString) break;
    std::string text;
    std::vector<OutItem> retained;
    for (int j = std::max(i, 0); j < static_cast<int>(out.size()); ++j) {
        if (out[j].kind == OutItem::Text)
            text.append(out[j].text);
        else if (out[j].kind == OutItem::LegacyTag)
            retained.push_back(out[j]);
    }
    if (i >= 0) --flow_.openStrings;
    out.resize(std::max(i, 0));
    OutputTouched(std::max(i, 0));
    for (OutItem& r : retained) out.push_back(std::move(r));
    OutputDirty();
    CurFrame().inExpressionEvaluation = true;
    Push(Value::String(std::move(text)));
}

// A tag inside string evaluation (choice text) becomes a tag value on the evaluation stack.
void StoryImpl::EndTagInString() {
    auto& out = flow_.output;
    int i = static_cast<int>(out.size()) - 1;
    for (; i >= 0; --i) {
        if (out[i].kind == OutItem::BeginTag) break;
        if (out[i].kind == OutItem::BeginString || out[i].kind == OutItem::EndTag)
            Error("Unexpected ControlCommand while extracting tag from choice");
    }
    std::string text;
    for (int j = std::max(i, 0); j < static_cast<int>(out.size()); ++j)
        if (out[j].kind == OutItem::Text) text.append(out[j].text);
    out.resize(std::max(i, 0));
    OutputTouched(std::max(i, 0));
    // Tag values are strings marked with a variable-pointer context of -2 so they can be told apart.
    Push(Value::VariablePointer(CleanOutputWhitespace(text), -2));
}

void StoryImpl::ProcessChoice(const Node& n) {
    uint16_t flags = n.flags;
    bool show = true;
    if (flags & CHOICE_HAS_CONDITION) {
        Value cond = Pop();
        if (!cond.AsBool()) show = false;
    }
    std::vector<std::string> tags;
    auto popText = [&]() {
        Value s = Pop();
        if (!s.IsString()) Error("Expected a string for the choice text");
        while (!flow_.evalStack.empty() && flow_.evalStack.back().IsVariablePointer() &&
               flow_.evalStack.back().ContextIndex() == -2) {
            tags.push_back(flow_.evalStack.back().VariableName());
            flow_.evalStack.pop_back();
        }
        return s.AsString();
    };
    std::string startText, choiceOnlyText;
    if (flags & CHOICE_HAS_CHOICE_ONLY) choiceOnlyText = popText();
    if (flags & CHOICE_HAS_START) startText = popText();
    Container* target = story_->ContainerOf(n);
    if (flags & CHOICE_ONCE_ONLY) {
        if (VisitCount(target) > 0) show = false;
    }
    if (!show) return;
    ChoiceRecord c;
    std::string text = startText + choiceOnlyText;
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    c.text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    std::reverse(tags.begin(), tags.end());
    c.tags = std::move(tags);
    c.target = target;
    c.invisibleDefault = (flags & CHOICE_INVISIBLE_DEFAULT) != 0;
    c.thread = ForkThread();
    c.originalThreadIndex = c.thread.index;
    flow_.choices.push_back(std::move(c));
    choicesDirty_ = true;
}

// ---------------------------------------------------------------- output stream

void StoryImpl::PushOutput(OutItem item) {
    PushOutputIndividual(std::move(item));
    OutputDirty();
}

// Splits leading and trailing runs of white space that hold newlines off the text, so that the
// newline rules can see each newline on its own.
void StoryImpl::PushOutputText(std::string_view str, const std::shared_ptr<const std::string>& owner) {
    auto piece = [&](std::string_view t) {
        OutItem item;
        item.text = t;
        item.owner = owner;
        return item;
    };
    auto isWs = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    if (str.empty() || (!isWs(str.front()) && !isWs(str.back())) || str == "\n") {
        PushOutputIndividual(piece(str));
        OutputDirty();
        return;
    }
    int n = static_cast<int>(str.size());
    int headFirst = -1, headLast = -1;
    for (int i = 0; i < n; ++i) {
        char c = str[i];
        if (c == '\n') {
            if (headFirst == -1) headFirst = i;
            headLast = i;
        } else if (c == ' ' || c == '\t')
            continue;
        else
            break;
    }
    int tailLast = -1, tailFirst = -1;
    for (int i = n - 1; i >= 0; --i) {
        char c = str[i];
        if (c == '\n') {
            if (tailLast == -1) tailLast = i;
            tailFirst = i;
        } else if (c == ' ' || c == '\t')
            continue;
        else
            break;
    }
    if (headFirst == -1 && tailLast == -1) {
        PushOutputIndividual(piece(str));
        OutputDirty();
        return;
    }
    static const std::string NEWLINE = "\n";
    int innerStart = 0, innerEnd = n;
    if (headFirst != -1) {
        if (headFirst > 0) PushOutputIndividual(piece(str.substr(0, headFirst)));
        PushOutputIndividual(piece(NEWLINE));
        innerStart = headLast + 1;
    }
    if (tailLast != -1) innerEnd = tailFirst;
    if (innerEnd > innerStart) PushOutputIndividual(piece(str.substr(innerStart, innerEnd - innerStart)));
    if (tailLast != -1 && tailFirst > headLast) {
        PushOutputIndividual(piece(NEWLINE));
        if (tailLast < n - 1) PushOutputIndividual(piece(str.substr(tailLast + 1)));
    }
    OutputDirty();
}

void StoryImpl::PushOutputIndividual(OutItem item) {
    auto& out = flow_.output;
    bool include = true;
    if (item.kind == OutItem::Glue) {
        TrimNewlinesFromOutput();
    } else if (item.kind == OutItem::Text) {
        int functionTrimIndex = -1;
        Frame& cur = CurFrame();
        if (cur.type == FrameType::Function) functionTrimIndex = cur.functionStartInOutputStream;
        int glueTrimIndex = -1;
        for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
            if (out[i].kind == OutItem::Glue) {
                glueTrimIndex = i;
                break;
            }
            if (out[i].kind == OutItem::BeginString) {
                if (i >= functionTrimIndex) functionTrimIndex = -1;
                break;
            }
        }
        int trimIndex;
        if (glueTrimIndex != -1 && functionTrimIndex != -1)
            trimIndex = std::min(functionTrimIndex, glueTrimIndex);
        else if (glueTrimIndex != -1)
            trimIndex = glueTrimIndex;
        else
            trimIndex = functionTrimIndex;
        if (trimIndex != -1) {
            if (item.IsNewline())
                include = false;
            else if (item.IsNonWhitespace()) {
                if (glueTrimIndex > -1) RemoveExistingGlue();
                if (functionTrimIndex > -1) {
                    auto& frames = CurThread().frames;
                    for (int i = static_cast<int>(frames.size()) - 1; i >= 0; --i) {
                        if (frames[i].type == FrameType::Function)
                            frames[i].functionStartInOutputStream = -1;
                        else
                            break;
                    }
                }
            }
        } else if (item.IsNewline()) {
            if (OutputEndsInNewline() || !OutputContainsContent()) include = false;
        }
    }
    if (include) {
        if (item.kind == OutItem::BeginString) ++flow_.openStrings;
        out.push_back(std::move(item));
        OutputDirty();
    }
}

void StoryImpl::TrimNewlinesFromOutput() {
    auto& out = flow_.output;
    int removeFrom = -1;
    for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
        const OutItem& o = out[i];
        bool isCommand = o.kind == OutItem::BeginString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag;
        if (isCommand || o.IsNonWhitespace()) break;
        if (o.IsNewline()) removeFrom = i;
    }
    if (removeFrom >= 0) {
        OutputTouched(removeFrom);
        size_t w = removeFrom;
        for (size_t i = removeFrom; i < out.size(); ++i)
            if (out[i].kind != OutItem::Text) out[w++] = std::move(out[i]);
        out.resize(w);
    }
    OutputDirty();
}

void StoryImpl::RemoveExistingGlue() {
    auto& out = flow_.output;
    for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
        if (out[i].kind == OutItem::Glue) {
            out.erase(out.begin() + i);
            OutputTouched(i);
        } else if (out[i].kind == OutItem::BeginString || out[i].kind == OutItem::BeginTag ||
                   out[i].kind == OutItem::EndTag)
            break;
    }
    OutputDirty();
}

bool StoryImpl::OutputEndsInNewline() const {
    const auto& out = flow_.output;
    for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
        const OutItem& o = out[i];
        if (o.kind == OutItem::BeginString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag) break;
        if (o.kind == OutItem::Text) {
            if (o.IsNewline()) return true;
            if (o.IsNonWhitespace()) break;
        }
    }
    return false;
}

bool StoryImpl::OutputContainsContent() const {
    for (const OutItem& o : flow_.output)
        if (o.kind == OutItem::Text) return true;
    return false;
}

bool StoryImpl::InStringEvaluation() const { return flow_.openStrings > 0; }

void StoryImpl::TrimWhitespaceFromFunctionEnd() {
    auto& out = flow_.output;
    int start = CurFrame().functionStartInOutputStream;
    if (start == -1) start = 0;
    for (int i = static_cast<int>(out.size()) - 1; i >= start; --i) {
        const OutItem& o = out[i];
        if (o.kind != OutItem::Text) continue;
        if (o.IsNewline() || o.IsInlineWhitespace()) {
            out.erase(out.begin() + i);
            OutputTouched(i);
        } else
            break;
    }
}

void StoryImpl::ComputeText() {
    const auto& out = flow_.output;
    TextBuild& t = text_;
    // Usually the output only grew since the last time: carry on from there, or from the
    // first item that changed.
    size_t from = std::min(t.upTo, outputTouchedFrom_);
    if (from > out.size() || from > t.marks.size()) from = 0;
    if (from < t.upTo) {
        t.clean = from < t.marks.size() ? t.marks[from] : TextCleanState();
        t.text.resize(t.clean.length);
    }
    t.marks.resize(from);
    for (size_t i = from; i < out.size(); ++i) {
        t.marks.push_back(t.clean);
        const OutItem& o = out[i];
        if (o.kind == OutItem::Text) {
            if (!t.clean.inTag) AppendClean(t.text, t.clean, o.text);
        } else if (o.kind == OutItem::BeginTag)
            t.clean.inTag = true;
        else if (o.kind == OutItem::EndTag)
            t.clean.inTag = false;
    }
    t.upTo = out.size();
    outputTouchedFrom_ = SIZE_MAX;
    textDirty_ = false;
}

void StoryImpl::ComputeTags() {
    currentTags_.clear();
    bool inTag = false;
    std::string sb;
    for (const OutItem& o : flow_.output) {
        if (o.kind == OutItem::BeginTag) {
            if (inTag && !sb.empty()) {
                currentTags_.push_back(CleanOutputWhitespace(sb));
                sb.clear();
            }
            inTag = true;
        } else if (o.kind == OutItem::EndTag) {
            if (!sb.empty()) {
                currentTags_.push_back(CleanOutputWhitespace(sb));
                sb.clear();
            }
            inTag = false;
        } else if (inTag) {
            if (o.kind == OutItem::Text) sb.append(o.text);
        } else if (o.kind == OutItem::LegacyTag && !o.text.empty()) {
            currentTags_.emplace_back(o.text);
        }
    }
    if (!sb.empty()) currentTags_.push_back(CleanOutputWhitespace(sb));
    tagsDirty_ = false;
}

const std::string& StoryImpl::CurrentText() {
    if (textDirty_) ComputeText();
    return text_.text;
}

const std::vector<std::string>& StoryImpl::CurrentTags() {
    if (tagsDirty_) ComputeTags();
    return currentTags_;
}

const std::vector<Choice>& StoryImpl::CurrentChoices() {
    if (choicesDirty_) {
        publicChoices_.clear();
        for (const ChoiceRecord& c : flow_.choices) {
            if (c.invisibleDefault) continue;
            Choice pc;
            pc.Text = c.text;
            pc.Index = static_cast<int>(publicChoices_.size());
            pc.Tags = c.tags;
            pc.PathStringOnChoice = story_->PathOf(c.target);
            publicChoices_.push_back(std::move(pc));
        }
        choicesDirty_ = false;
    }
    return publicChoices_;
}

void StoryImpl::ChooseChoiceIndex(int index) {
    const auto& choices = CurrentChoices();
    if (index < 0 || index >= static_cast<int>(choices.size()))
        throw StoryError("choice out of range: " + std::to_string(index) + " (there are " +
                         std::to_string(choices.size()) + " choices)");
    int seen = -1;
    for (ChoiceRecord& c : flow_.choices) {
        if (c.invisibleDefault) continue;
        if (++seen == index) {
            Thread t = std::move(c.thread);
            Container* target = c.target;
            flow_.threads.clear();
            flow_.threads.push_back(std::move(t));
            ChoosePath({target, 0}, true);
            return;
        }
    }
}

void StoryImpl::ChoosePathString(std::string_view path, bool resetCallstack, std::vector<Value> args) {
    Pointer p = PointerAtPath(path);
    if (resetCallstack)
        ResetCallstack();
    else if (CurFrame().type == FrameType::Function)
        throw StoryError("Story was running a function when you called ChoosePathString(" + std::string(path) + ")");
    for (Value& a : args) Push(std::move(a));
    ChoosePath(p, true);
}

std::vector<std::string> StoryImpl::TagsAtStartOf(std::string_view path) {
    Container* c = path.empty() ? story_->root : story_->ResolveContainer(path);
    if (!c) throw StoryError("Content at path not found: " + std::string(path));
    while (!c->content.empty() && c->content[0].op == Op::SubContainer) c = story_->ContainerOf(c->content[0]);
    std::vector<std::string> tags;
    bool inTag = false;
    for (const Node& n : c->content) {
        if (n.op == Op::Command && static_cast<Cmd>(n.sub) == Cmd::BeginTag)
            inTag = true;
        else if (n.op == Op::Command && static_cast<Cmd>(n.sub) == Cmd::EndTag)
            inTag = false;
        else if (inTag) {
            if (n.op == Op::Text)
                tags.emplace_back(story_->TextOf(n));
            else
                throw StoryError(
                    "Tag contained non-text content. Only plain text is allowed when using globalTags or "
                    "TagsAtContentAtPath. If you want to evaluate dynamic content, you need to use story.Continue().");
        } else if (n.op == Op::LegacyTag) {
            tags.emplace_back(story_->TextOf(n));
        } else
            break;
    }
    return tags;
}

// ---------------------------------------------------------------- native functions

namespace {
int Wrap(long long v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
}  // namespace

Value StoryImpl::Native(NativeOp op) {
    if (IsUnary(op)) {
        Value a = Pop();
        return Unary(op, a);
    }
    Value b = Pop();
    Value a = Pop();
    return Binary(op, a, b);
}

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
    ValueType t = a.IsBool() ? ValueType::Int : a.Type();
    auto unsupported = [&]() -> Value {
        Error(std::string("Cannot perform operation ") + NativeName(op) + " on " + TypeName(t));
    };
    if (t == ValueType::Int) {
        int x = a.AsInt();
        switch (op) {
        case NativeOp::Negate:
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
            return Value::Int(l.Items.empty() ? 1 : 0);
        case NativeOp::ListMin:
        case NativeOp::ListMax: {
            ListValue r;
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
            const ListItem* m = MaxItem(l);
            return Value::Int(m ? m->Value : 0);
        }
        default:
            return unsupported();
        }
    }
    return unsupported();
}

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
                break;
            }
    }
    return Value::List(std::move(r));
}

Value StoryImpl::ListBinary(NativeOp op, const Value& av, const Value& bv) {
    if ((op == NativeOp::Add || op == NativeOp::Subtract) && av.IsList() && bv.IsInt())
        return ListIncrement(op, av.AsList(), bv.AsInt());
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
        ListValue r = a;
        r.OriginNames = EffectiveOrigins(a);
        for (const ListItem& i : b.Items)
            if (!HasItem(r, i)) r.Items.push_back(i);
        return Value::List(std::move(r));
    }
    case NativeOp::Subtract: {
        ListValue r;
        r.OriginNames = EffectiveOrigins(a);
        for (const ListItem& i : a.Items)
            if (!HasItem(b, i)) r.Items.push_back(i);
        return Value::List(std::move(r));
    }
    case NativeOp::Intersect: {
        ListValue r;
        for (const ListItem& i : a.Items)
            if (HasItem(b, i)) r.Items.push_back(i);
        return Value::List(std::move(r));
    }
    case NativeOp::Has:
        return Value::Bool(ListContainsAll(a, b));
    case NativeOp::Hasnt:
        return Value::Bool(!ListContainsAll(a, b));
    case NativeOp::Equal:
        return Value::Bool(a == b);
    case NativeOp::NotEqual:
        return Value::Bool(!(a == b));
    case NativeOp::Greater:
        if (a.Items.empty()) return Value::Bool(false);
        if (b.Items.empty()) return Value::Bool(true);
        return Value::Bool(MinItem(a)->Value > MaxItem(b)->Value);
    case NativeOp::GreaterOrEqual:
        if (a.Items.empty()) return Value::Bool(false);
        if (b.Items.empty()) return Value::Bool(true);
        return Value::Bool(MinItem(a)->Value >= MinItem(b)->Value && MaxItem(a)->Value >= MaxItem(b)->Value);
    case NativeOp::Less:
        if (b.Items.empty()) return Value::Bool(false);
        if (a.Items.empty()) return Value::Bool(true);
        return Value::Bool(MaxItem(a)->Value < MinItem(b)->Value);
    case NativeOp::LessOrEqual:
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
        return std::nullopt;
    }
}

}  // namespace

Value StoryImpl::Binary(NativeOp op, const Value& a, const Value& b) {
    if (a.IsNull() || b.IsNull())
        Error(std::string("Attempting to perform ") + NativeName(op) +
              " on a void value. Did you forget to \"return\" a value from a function you called here?");
    if (a.IsList() || b.IsList()) return ListBinary(op, a, b);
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
            return Value::Int(Wrap(static_cast<long long>(x) * y));
        case NativeOp::Divide:
            if (y == 0) Error("Attempted to divide by zero");
            return Value::Int(Wrap(static_cast<long long>(x) / y));
        case NativeOp::Mod:
            if (y == 0) Error("Attempted to divide by zero");
            return Value::Int(static_cast<int>(static_cast<long long>(x) % y));
        case NativeOp::Pow: {
            double r = std::pow(static_cast<double>(x), static_cast<double>(y));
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
            return Value::Float(std::fmod(x, y));
        case NativeOp::Pow:
            return Value::Float(std::pow(x, y));
        default:
            if (auto v = CommonNumberOp(op, x, y)) return *v;
            return unsupported("Float");
        }
    }
    if (rank == 3) {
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

// ---------------------------------------------------------------- variables

Value StoryImpl::SingleItemList(std::string_view name) {
    size_t dot = name.find('.');
    for (const ListDefinition& def : story_->lists) {
        if (dot != std::string_view::npos && name.substr(0, dot) != def.name) continue;
        std::string_view item = dot == std::string_view::npos ? name : name.substr(dot + 1);
        for (auto& [n, v] : def.items)
            if (n == item) {
                ListValue l;
                l.Items.push_back({def.name, n, v});
                return Value::List(std::move(l));
            }
    }
    return Value();
}

Value* StoryImpl::RawVariable(int nameId, int contextIndex, Value* listScratch) {
    if (contextIndex == 0 || contextIndex == -1) {
        int gi = GlobalIndex(nameId);
        if (gi >= 0 && !counters_.globals[gi].IsNull()) return &counters_.globals[gi];
        if (!story_->lists.empty()) {
            *listScratch = SingleItemList(story_->names[nameId]);
            if (!listScratch->IsNull()) return listScratch;
        }
    }
    auto& frames = CurThread().frames;
    int ci = contextIndex == -1 ? static_cast<int>(frames.size()) : contextIndex;
    if (ci < 1 || ci > static_cast<int>(frames.size())) return nullptr;
    return frames[ci - 1].FindTemp(nameId);
}

std::optional<Value> StoryImpl::GetVariable(int nameId, int contextIndex) {
    Value scratch;
    for (int guard = 0; guard < 100; ++guard) {
        Value* raw = RawVariable(nameId, contextIndex, &scratch);
        if (!raw) return std::nullopt;
        if (!raw->IsVariablePointer()) return *raw;
        nameId = story_->Intern(raw->VariableName());
        if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
        contextIndex = raw->ContextIndex();
    }
    Error("Variable pointers form a loop");
}

int StoryImpl::ContextForVariable(int nameId) {
    if (CurFrame().FindTemp(nameId)) return static_cast<int>(CurThread().frames.size());
    return 0;
}

Value StoryImpl::ResolveVariablePointer(const Value& ptr) {
    int id = story_->Intern(ptr.VariableName());
    if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
    int ci = ptr.ContextIndex();
    if (ci == -1) ci = GlobalIndex(id) >= 0 ? 0 : static_cast<int>(CurThread().frames.size()) - 1;
    Value scratch;
    Value* pointedTo = RawVariable(id, ci, &scratch);
    if (pointedTo && pointedTo->IsVariablePointer()) return *pointedTo;
    return Value::VariablePointer(ptr.VariableName(), ci);
}

void StoryImpl::RetainListOrigins(const Value& oldValue, Value& newValue) {
    if (oldValue.IsList() && newValue.IsList() && newValue.AsList().Items.empty()) {
        ListValue l = newValue.AsList();
        l.OriginNames = EffectiveOrigins(oldValue.AsList());
        newValue = Value::List(std::move(l));
    }
}

void StoryImpl::Assign(const Node& n, Value value) {
    int nameId = n.a;
    int contextIndex = -1;
    bool isNew = (n.flags & ASSIGN_NEW) != 0;
    bool setGlobal;
    if (isNew)
        setGlobal = (n.flags & ASSIGN_GLOBAL) != 0;
    else
        setGlobal = GlobalIndex(nameId) >= 0 && !counters_.globals[GlobalIndex(nameId)].IsNull();
    if (isNew) {
        if (value.IsVariablePointer()) value = ResolveVariablePointer(value);
    } else {
        Value scratch;
        for (int guard = 0; guard < 100; ++guard) {
            Value* existing = RawVariable(nameId, contextIndex, &scratch);
            if (!existing || !existing->IsVariablePointer()) break;
            contextIndex = existing->ContextIndex();
            nameId = story_->Intern(existing->VariableName());
            if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
            setGlobal = contextIndex == 0;
        }
    }
    if (setGlobal) {
        int gi = GlobalIndex(nameId);
        if (gi < 0) Error("Could not find global variable to set: " + story_->names[nameId]);
        SetGlobal(gi, std::move(value));
    } else {
        SetTemp(nameId, std::move(value), isNew, contextIndex);
    }
}

void StoryImpl::SetGlobal(int gi, Value value) {
    Value& slot = counters_.globals[gi];
    RetainListOrigins(slot, value);
    bool changed = !(slot == value);
    std::optional<Value> before;
    if (changed && !observers_.empty() &&
        std::any_of(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.globalIndex == gi; }))
        before = slot;
    if (snapshot_) undo_.push_back({UndoEntry::Global, gi, 0, slot});
    slot = std::move(value);
    if (before) {
        if (std::none_of(changedGlobals_.begin(), changedGlobals_.end(), [&](const auto& c) { return c.first == gi; }))
            changedGlobals_.emplace_back(gi, std::move(*before));
        if (!batchingObservers_) FireObservers();
    }
}

void StoryImpl::SetTemp(int nameId, Value value, bool declareNew, int contextIndex) {
    auto& frames = CurThread().frames;
    int ci = contextIndex == -1 ? static_cast<int>(frames.size()) : contextIndex;
    if (ci < 1 || ci > static_cast<int>(frames.size()))
        Error("Could not find temporary variable to set: " + story_->names[nameId]);
    Frame& f = frames[ci - 1];
    Value* existing = f.FindTemp(nameId);
    if (!declareNew && !existing) Error("Could not find temporary variable to set: " + story_->names[nameId]);
    if (existing) {
        RetainListOrigins(*existing, value);
        *existing = std::move(value);
    } else {
        f.temps.push_back({nameId, std::move(value)});
    }
}

void StoryImpl::FireObservers() {
    while (!changedGlobals_.empty()) {
        std::vector<std::pair<int, Value>> changed;
        changed.swap(changedGlobals_);
        for (auto& [gi, before] : changed) {
            if (counters_.globals[gi] == before) continue;  // set back, or a look-ahead taken back
            const std::string& name = story_->names[globalNameIds_[gi]];
            std::vector<Story::Observer> fns;
            for (const Observer& o : observers_)
                if (o.globalIndex == gi) fns.push_back(o.fn);
            Value v = counters_.globals[gi];
            for (auto& fn : fns) fn(name, v);
        }
    }
}

std::optional<Value> StoryImpl::GetGlobal(std::string_view name) const {
    int id = story_->FindName(name);
    int gi = GlobalIndex(id);
    if (gi < 0 || counters_.globals[gi].IsNull()) return std::nullopt;
    return counters_.globals[gi];
}

void StoryImpl::SetGlobalFromHost(std::string_view name, Value value) {
    int gi = GlobalIndex(story_->FindName(name));
    if (gi < 0)
        throw StoryError("Cannot assign to a variable (" + std::string(name) +
                         ") that hasn't been declared in the story");
    if (value.IsNull()) throw StoryError("Cannot pass a null value to variable '" + std::string(name) + "'");
    SetGlobal(gi, std::move(value));
}

std::vector<std::string> StoryImpl::GlobalNames() const {
    std::vector<std::string> out;
    for (int id : globalNameIds_) out.push_back(story_->names[id]);
    return out;
}

int StoryImpl::Observe(std::string_view name, Story::Observer fn) {
    int gi = GlobalIndex(story_->FindName(name));
    if (gi < 0)
        throw StoryError("Cannot observe variable '" + std::string(name) +
                         "' because it wasn't declared in the ink story.");
    int id = nextObserverId_++;
    observers_.push_back({id, gi, std::move(fn)});
    return id;
}

void StoryImpl::RemoveObserver(int id) {
    std::erase_if(observers_, [&](const Observer& o) { return o.id == id; });
}

// ---------------------------------------------------------------- counts

int StoryImpl::VisitCount(const Container* c) {
    if (!(c->countFlags & COUNT_VISITS)) {
        std::string name = c->nameId >= 0 ? story_->names[c->nameId] : std::string("null");
        Error("Read count for target (" + name + " - on null) unknown.");
    }
    return counters_.visits[c->id];
}

void StoryImpl::IncrementVisit(const Container* c) {
    int& slot = counters_.visits[c->id];
    if (snapshot_) undo_.push_back({UndoEntry::Visit, c->id, slot, Value()});
    if (slot == 0) counters_.visitedIds.push_back(c->id);
    ++slot;
}

void StoryImpl::RecordTurn(const Container* c) {
    int& slot = counters_.turns[c->id];
    if (snapshot_) undo_.push_back({UndoEntry::Turn, c->id, slot, Value()});
    if (slot == NEVER_TURN) counters_.turnIds.push_back(c->id);
    slot = flow_.currentTurnIndex;
}

int StoryImpl::TurnsSince(const Container* c) {
    if (!(c->countFlags & COUNT_TURNS)) {
        std::string name = c->nameId >= 0 ? story_->names[c->nameId] : std::string("null");
        Error("TURNS_SINCE() for target (" + name + " - on null) unknown.");
    }
    int t = counters_.turns[c->id];
    return t == NEVER_TURN ? -1 : flow_.currentTurnIndex - t;
}

int StoryImpl::VisitCountAtPath(std::string_view path) const {
    Container* c = story_->ResolveContainer(path);
    if (!c) throw StoryError("Content at path not found: " + std::string(path));
    return counters_.visits[c->id];
}

std::string StoryImpl::CurrentPathString() const {
    const Pointer& p = CurrentPointer();
    if (p.IsNull()) return "";
    return story_->PointerPath(p);
}

// ---------------------------------------------------------------- host calls

void StoryImpl::BindExternal(std::string_view name, Story::ExternalFunction fn, bool lookaheadSafe) {
    int id = story_->Intern(name);
    if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
    externals_[id] = External{std::move(fn), lookaheadSafe};
}

void StoryImpl::UnbindExternal(std::string_view name) {
    int id = story_->FindName(name);
    if (id >= 0) externals_.erase(id);
}

// Names of external functions the story calls that are neither bound nor have an ink fallback.
std::string StoryImpl::MissingExternals() const {
    std::vector<std::string> missing;
    for (int nameId : story_->externalNames)
        if (!externals_.count(nameId) && !story_->root->Named(nameId)) missing.push_back(story_->names[nameId]);
    if (missing.empty()) return "";
    std::string out = missing.size() == 1 ? ": '" : "s: '";
    for (size_t i = 0; i < missing.size(); ++i) out += (i ? "', '" : "") + missing[i];
    return out + "' ";
}

bool StoryImpl::HasFunction(std::string_view name) const {
    int id = story_->FindName(name);
    return id >= 0 && story_->root->Named(id) != nullptr;
}

Value StoryImpl::EvaluateFunction(std::string_view name, std::vector<Value> args, std::string* textOutput) {
    int id = story_->FindName(name);
    Container* fn = id >= 0 ? story_->root->Named(id) : nullptr;
    if (!fn) throw StoryError("Function doesn't exist: '" + std::string(name) + "'");
    std::vector<OutItem> outputBefore = flow_.output;
    const int openStringsBefore = flow_.openStrings;
    flow_.output.clear();
    flow_.openStrings = 0;
    OutputTouched(0);
    PushFrame(FrameType::FunctionEvaluationFromGame, static_cast<int>(flow_.evalStack.size()), 0);
    SetCurrentPointer({fn, 0});
    for (Value& a : args) Push(std::move(a));
    std::string text;
    try {
        while (CanContinue()) text += Continue();
    } catch (...) {
        // Leave the story as it was before the call.
        while (CanPop() && CurFrame().type != FrameType::FunctionEvaluationFromGame) CurThread().frames.pop_back();
        if (CanPop()) CurThread().frames.pop_back();
        flow_.output = std::move(outputBefore);
        flow_.openStrings = openStringsBefore;
        OutputTouched(0);
        throw;
    }
    flow_.output = std::move(outputBefore);
    flow_.openStrings = openStringsBefore;
    OutputTouched(0);
    if (CurFrame().type != FrameType::FunctionEvaluationFromGame)
        throw StoryError("Expected external function evaluation to be complete.");
    int height = CurFrame().evalStackHeightWhenPushed;
    Value returned;
    bool have = false;
    while (static_cast<int>(flow_.evalStack.size()) > height) {
        Value v = Pop();
        if (!have) {
            returned = std::move(v);
            have = true;
        }
    }
    CurThread().frames.pop_back();
    if (textOutput) *textOutput = text;
    return returned;
}

}  // namespace ink
