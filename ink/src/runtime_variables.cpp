// Variables, visit and turn counts, and calls to the host's functions.
#include "runtime_support.h"

namespace ink {

using namespace detail;

// ---------------------------------------------------------------- variables

Value StoryImpl::SingleItemList(std::string_view name) {
    // The name is split at its first dot: "Colors.red" is searched only in the definition named
    // "Colors" for the item "red". Without a dot all definitions are searched in story order, and
    // the first one that holds the item wins.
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
    // Null, not an empty list, means that no item has this name; RawVariable tests for it.
    return Value();
}

// Finds where a value is stored, without following pointers. Context 0 means global, -1 means
// global first and then the current frame, and 1 or more is a frame counted from the bottom. The
// result points into the globals, a frame's temporaries or listScratch, so use it before any of
// these change.
Value* StoryImpl::RawVariable(int nameId, int contextIndex, Value* listScratch) {
    if (contextIndex == 0 || contextIndex == -1) {
        int gi = GlobalIndex(nameId);
        // A null slot counts as not set, so the search goes on to list items and temporaries.
        if (gi >= 0 && !counters_.globals[gi].IsNull()) return &counters_.globals[gi];
        if (!story_->lists.empty()) {
            *listScratch = SingleItemList(story_->names[nameId]);
            if (!listScratch->IsNull()) return listScratch;
        }
    }
    auto& frames = CurThread().frames;
    int ci = contextIndex == -1 ? static_cast<int>(frames.size()) : contextIndex;
    // Context 0 ends here when no global or list item was found, so a global lookup can't fall
    // through to a temporary.
    if (ci < 1 || ci > static_cast<int>(frames.size())) return nullptr;
    return frames[ci - 1].FindTemp(nameId);
}

// Returns a copy of the value after following variable pointers, each of which gives the next name
// and context. Nullopt means that some name on the way was not found. Pointers that refer to each
// other would never end, so the chase stops after 100 steps with an error.
std::optional<Value> StoryImpl::GetVariable(int nameId, int contextIndex) {
    Value scratch;
    for (int guard = 0; guard < 100; ++guard) {
        Value* raw = RawVariable(nameId, contextIndex, &scratch);
        if (!raw) return std::nullopt;
        if (!raw->IsVariablePointer()) return *raw;
        nameId = story_->Intern(raw->VariableName());
        // Intern may have added a name, so the table from name id to global index must grow with
        // it; -1 marks the new ids as not global.
        if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
        contextIndex = raw->ContextIndex();
    }
    Error("Variable pointers form a loop");
}

// The result is numbered as RawVariable expects it: with three frames, a temporary of the current
// frame gives 3, and anything else gives 0 for global.
int StoryImpl::ContextForVariable(int nameId) {
    if (CurFrame().FindTemp(nameId)) return static_cast<int>(CurThread().frames.size());
    return 0;
}

Value StoryImpl::ResolveVariablePointer(const Value& ptr) {
    int id = story_->Intern(ptr.VariableName());
    if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
    int ci = ptr.ContextIndex();
    // An open context (-1) is fixed now, because it would mean another frame once the call stack
    // changes. Frames count from 1, so with three frames this picks 2, the one just below the
    // current frame.
    if (ci == -1) ci = GlobalIndex(id) >= 0 ? 0 : static_cast<int>(CurThread().frames.size()) - 1;
    Value scratch;
    Value* pointedTo = RawVariable(id, ci, &scratch);
    // A pointer to a pointer is replaced by the inner one, so passing a reference on through
    // several calls doesn't build a longer chain.
    if (pointedTo && pointedTo->IsVariablePointer()) return *pointedTo;
    return Value::VariablePointer(ptr.VariableName(), ci);
}

// An empty list has no items to tell which definitions it belongs to, so when it replaces another
// list it takes over that list's origins. It must run before the old value is overwritten.
void StoryImpl::RetainListOrigins(const Value& oldValue, Value& newValue) {
    if (oldValue.IsList() && newValue.IsList() && newValue.AsList().Items.empty()) {
        ListValue l = newValue.AsList();
        l.OriginNames = EffectiveOrigins(oldValue.AsList());
        newValue = Value::List(std::move(l));
    }
}

// A declaration stores the value under the name itself. A plain assignment first follows any
// pointer held by the variable, so that the write reaches the variable it refers to.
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
            // The pointer decides the target from here on. If x holds a pointer to score with
            // context 0, assigning to x ends as a SetGlobal on score.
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

// All writes to globals by the story or the host come through here, for the undo log and the
// observers; LoadState alone fills the slots directly. The origins are settled first, so that the
// comparison sees the value that will be stored.
void StoryImpl::SetGlobal(int gi, Value value) {
    Value& slot = counters_.globals[gi];
    RetainListOrigins(slot, value);
    bool changed = !(slot == value);
    std::optional<Value> before;
    // The old value is copied only if it changes and somebody observes it, so other assignments
    // don't pay for the copy.
    if (changed && !observers_.empty() &&
        std::any_of(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.globalIndex == gi; }))
        before = slot;
    // The old value has to be logged before the slot is overwritten.
    if (snapshot_) undo_.push_back({UndoEntry::Global, gi, 0, slot});
    slot = std::move(value);
    if (before) {
        // Only the first old value of a batch is kept: going from 1 to 2 to 3 keeps 1, and going
        // back to 1 then leads to no call in FireObservers.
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
    // Declaring a name that the frame already has overwrites it, so a frame keeps one entry per
    // name.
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
        // The list is taken over before any callback runs, since an observer may set globals and
        // so add to changedGlobals_ during the loop. The outer loop picks up what was added.
        changed.swap(changedGlobals_);
        for (auto& [gi, before] : changed) {
            if (counters_.globals[gi] == before) continue;  // set back, or a look-ahead taken back
            const std::string& name = story_->names[globalNameIds_[gi]];
            // The callbacks are copied first, so that one may add or remove observers without
            // disturbing the walk over observers_.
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
    // Null stands for "not set" in lookups, so storing it would make a declared variable vanish.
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
    // Ids count up and are not reused after a removal, so an old id can't remove a later observer.
    int id = nextObserverId_++;
    observers_.push_back({id, gi, std::move(fn)});
    return id;
}

void StoryImpl::RemoveObserver(int id) {
    std::erase_if(observers_, [&](const Observer& o) { return o.id == id; });
}

// ---------------------------------------------------------------- counts

int StoryImpl::VisitCount(const Container* c) {
    // Only containers flagged for it have a meaningful count; asking for another one is an error
    // instead of a misleading 0.
    if (!(c->countFlags & COUNT_VISITS)) {
        std::string name = c->nameId >= 0 ? story_->names[c->nameId] : std::string("null");
        Error("Read count for target (" + name + " - on null) unknown.");
    }
    return counters_.visits[c->id];
}

void StoryImpl::IncrementVisit(const Container* c) {
    int& slot = counters_.visits[c->id];
    if (snapshot_) undo_.push_back({UndoEntry::Visit, c->id, slot, Value()});
    // The id is listed when the count leaves 0, so saving and clearing can walk the visited
    // containers instead of all of them.
    if (slot == 0) counters_.visitedIds.push_back(c->id);
    ++slot;
}

void StoryImpl::RecordTurn(const Container* c) {
    int& slot = counters_.turns[c->id];
    if (snapshot_) undo_.push_back({UndoEntry::Turn, c->id, slot, Value()});
    if (slot == NEVER_TURN) counters_.turnIds.push_back(c->id);
    // The turn itself is stored, not a count, so further visits in the same turn change nothing.
    slot = flow_.currentTurnIndex;
}

int StoryImpl::TurnsSince(const Container* c) {
    if (!(c->countFlags & COUNT_TURNS)) {
        std::string name = c->nameId >= 0 ? story_->names[c->nameId] : std::string("null");
        Error("TURNS_SINCE() for target (" + name + " - on null) unknown.");
    }
    int t = counters_.turns[c->id];
    // A container last entered on turn 3 gives 2 on turn 5 and 0 on turn 3 itself; -1 means never.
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
    // Intern, not FindName, so that a function can be bound even if the story has no such name
    // yet. Binding a name again replaces the earlier function.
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
    // The text is made to follow a word in the message: one name gives ": 'a' ", two give "s: 'a',
    // 'b' ".
    std::string out = missing.size() == 1 ? ": '" : "s: '";
    for (size_t i = 0; i < missing.size(); ++i) out += (i ? "', '" : "") + missing[i];
    return out + "' ";
}

bool StoryImpl::HasFunction(std::string_view name) const {
    int id = story_->FindName(name);
    return id >= 0 && story_->root->Named(id) != nullptr;
}

// Runs an ink function for the host in the middle of a story. The current output is set aside, a
// frame of its own type is pushed, and the story is continued until it can't go on; then the
// output comes back and the frame is removed. Text goes to textOutput, and the result is null if
// the function returned nothing.
Value StoryImpl::EvaluateFunction(std::string_view name, std::vector<Value> args, std::string* textOutput) {
    int id = story_->FindName(name);
    Container* fn = id >= 0 ? story_->root->Named(id) : nullptr;
    if (!fn) throw StoryError("Function doesn't exist: '" + std::string(name) + "'");
    std::vector<OutItem> outputBefore = flow_.output;
    const int openStringsBefore = flow_.openStrings;
    flow_.output.clear();
    flow_.openStrings = 0;
    OutputTouched(0);
    // The stack height is noted before the arguments are pushed, so all that lies above it at the
    // end belongs to this call.
    PushFrame(FrameType::FunctionEvaluationFromGame, static_cast<int>(flow_.evalStack.size()), 0);
    SetCurrentPointer({fn, 0});
    for (Value& a : args) Push(std::move(a));
    std::string text;
    try {
        while (CanContinue()) text += Continue();
    } catch (...) {
        // Leave the story as it was before the call.
        while (CanPop() && CurFrame().type != FrameType::FunctionEvaluationFromGame) CurThread().frames.pop_back();
        // The loop above stops at the frame pushed for this call, or at the last frame; this
        // removes the former.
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
    // The top value is the result and the rest is dropped. With a noted height of 2 and four
    // values on the stack, the first pop is returned, the second discarded, and the caller's two
    // stay.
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
