// The runtime's construction and state, its call stack and its errors.
#include "runtime_support.h"

namespace ink {

using namespace detail;

// ---------------------------------------------------------------- construction and state

StoryImpl::StoryImpl(std::string_view json) : story_(LoadCompiled(json)) {
    const Compiled& s = *story_;
    int declId = s.FindName("global decl");
    // A story without this container leaves globalDecl_ null, so both blocks below are skipped and
    // no name gets a global index.
    globalDecl_ = declId >= 0 ? s.root->Named(declId) : nullptr;
    globalOfName_.assign(s.names.size(), -1);
    // Globals are the variables the global declarations introduce.
    if (globalDecl_) {
        // An explicit stack instead of recursion walks the nested containers, both those in the
        // content and the named ones.
        std::vector<const Container*> todo{globalDecl_};
        while (!todo.empty()) {
            const Container* c = todo.back();
            todo.pop_back();
            for (const Node& n : c->content) {
                if (n.op == Op::SubContainer) todo.push_back(s.ContainerOf(n));
                if (n.op == Op::VarAssign && (n.flags & ASSIGN_GLOBAL) && globalOfName_[n.a] < 0) {
                    // The two tables are inverses. If name ids 7 and 3 are met in that order,
                    // globalOfName_[7] is 0, globalOfName_[3] is 1 and globalNameIds_ is {7, 3}.
                    // The < 0 test above keeps a name that is assigned twice from getting a second
                    // index.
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
        // Running the declarations moves the pointer, so the story's start is saved here and put
        // back afterwards.
        Pointer original = CurrentPointer();
        ChoosePath({globalDecl_, 0}, false);
        inGlobalDecl_ = true;
        try {
            ContinueInternal();
        } catch (const StoryError& e) { throw LoadError(std::string("the global declarations failed: ") + e.what()); }
        inGlobalDecl_ = false;
        SetCurrentPointer(original);
    }
    // ResetState copies these values back instead of running the declarations again.
    defaultCounters_.globals = counters_.globals;
    // A leftover error would make CanContinue false before the first line.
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

// Replaces the whole flow but leaves globals and counters alone, since they live outside it. One
// thread with one frame must always remain, because CurThread and CurFrame call back() unchecked.
void StoryImpl::InitFlow() {
    flow_ = Flow();
    flow_.threads.push_back(SingleFrameThread({story_->root, 0}));
    choicesDirty_ = true;
    OutputTouched(0);
}

void StoryImpl::ResetState() {
    // The snapshot and undo log describe the state being replaced, so they must not outlive it.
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
    // Only globals whose value really differs are queued, each with its value from before the
    // reset.
    for (size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == counters_.globals[i])) changedGlobals_.emplace_back(static_cast<int>(i), before[i]);
    FireObservers();
}

// ---------------------------------------------------------------- call stack

void StoryImpl::CheckWorkBounds(long long steps) const {
    // Counts the current thread's frames only. Exactly MAX_CALL_DEPTH frames still pass; one more
    // throws.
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
    // The new frame starts at the caller's position, while the caller's own frame keeps its
    // pointer for the return.
    f.ptr = CurFrame().ptr;
    f.type = type;
    f.evalStackHeightWhenPushed = evalHeight;
    f.functionStartInOutputStream = outputLength;
    CurThread().frames.push_back(std::move(f));
}

void StoryImpl::PopFrame() {
    // Trimming comes before the pop, while the frame that records where the function's output
    // began is still current.
    if (CurFrame().type == FrameType::Function) TrimWhitespaceFromFunctionEnd();
    // The bottom frame can't be popped; Error throws, so pop_back isn't reached.
    if (!CanPop()) Error("Mismatched push/pop in Callstack");
    CurThread().frames.pop_back();
}

Thread StoryImpl::ForkThread() {
    Thread t = CurThread();
    // With the counter at 0, the first fork gets index 1. The copy isn't added to flow_.threads
    // here; that is left to the caller.
    t.index = ++flow_.threadCounter;
    return t;
}

void StoryImpl::ForceEnd() {
    flow_.threads.clear();
    // A frame with a null pointer makes CanContinue false yet keeps CurFrame valid. Output and
    // errors are kept.
    flow_.threads.push_back(SingleFrameThread({}));
    flow_.choices.clear();
    choicesDirty_ = true;
    flow_.didSafeExit = true;
}

void StoryImpl::ResetCallstack() { ForceEnd(); }

// ---------------------------------------------------------------- errors

void StoryImpl::Error(const std::string& message) { throw StoryError(message); }

// Records the message instead of throwing as Error does. An entry in errors stops CanContinue, a
// warning doesn't. The path is left out when the pointer is null.
void StoryImpl::AddError(const std::string& message, bool warning) {
    std::string full = warning ? "RUNTIME WARNING: " : "RUNTIME ERROR: ";
    if (!CurrentPointer().IsNull()) full += "(" + story_->PointerPath(CurrentPointer()) + "): ";
    full += message;
    (warning ? flow_.warnings : flow_.errors).push_back(std::move(full));
}

void StoryImpl::Warning(const std::string& message) { AddError(message, true); }

}  // namespace ink
