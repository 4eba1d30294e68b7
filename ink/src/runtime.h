#pragma once
// The story interpreter: state, stepping, output rules, choices, evaluation.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiled.h"
#include "ink/story.h"

namespace ink {

// Shares the storage of values with the output stream.
class ValueAccess {
public:
    // The string of a string value, sharing its storage.
    static std::shared_ptr<const std::string> SharedString(const Value& v) {
        return std::shared_ptr<const std::string>(v.heap_, static_cast<const std::string*>(v.heap_.get()));
    }
};

enum class FrameType : uint8_t { Tunnel, Function, FunctionEvaluationFromGame };

struct TempVar {
    int nameId;
    Value value;
    bool operator==(const TempVar&) const = default;
};

struct Frame {
    Pointer ptr;
    FrameType type = FrameType::Tunnel;
    bool inExpressionEvaluation = false;
    int evalStackHeightWhenPushed = 0;
    int functionStartInOutputStream = -1;
    std::vector<TempVar> temps;

    bool operator==(const Frame&) const = default;
    Value* FindTemp(int nameId) {
        for (TempVar& t : temps)
            if (t.nameId == nameId) return &t.value;
        return nullptr;
    }
};

struct Thread {
    std::vector<Frame> frames;
    int index = 0;
    Pointer previousPointer;
};

struct OutItem {
    enum Kind : uint8_t { Text, Glue, BeginString, BeginTag, EndTag, LegacyTag };
    Kind kind = Text;
    std::string_view text;
    std::shared_ptr<const std::string> owner;  // null when the text lives in the story

    // An item that carries no text of its own (glue, the start and end of a string or tag).
    static OutItem Marker(Kind k) {
        OutItem item;
        item.kind = k;
        return item;
    }
    bool IsNewline() const { return kind == Text && text.size() == 1 && text[0] == '\n'; }
    bool IsNonWhitespace() const {
        if (kind != Text) return false;
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\n') return true;
        return false;
    }
    bool IsInlineWhitespace() const {
        if (kind != Text) return false;
        for (char c : text)
            if (c != ' ' && c != '\t') return false;
        return true;
    }
};

struct TextCleanState {
    long wsStart = -1;
    long startOfLine = 0;
    long pos = 0;
    size_t length = 0;  // length of the cleaned text so far
    bool inTag = false;
};

// The current text, built incrementally from the output stream. marks[i] is the cleaning
// state before output item i, so a change from item i on only rebuilds from there.
struct TextBuild {
    std::string text;
    TextCleanState clean;
    std::vector<TextCleanState> marks;
    size_t upTo = 0;  // output items covered
};

struct ChoiceRecord {
    std::string text;
    std::vector<std::string> tags;
    Container* target = nullptr;
    bool invisibleDefault = false;
    int originalThreadIndex = 0;
    Thread thread;
};

// Everything of the state except the globals and the counters, which keep an undo log instead
// of being copied for the look-ahead snapshot.
struct Flow {
    std::vector<Thread> threads;
    int threadCounter = 0;
    std::vector<Value> evalStack;
    std::vector<OutItem> output;
    int openStrings = 0;  // BeginString items in output
    std::vector<ChoiceRecord> choices;
    Pointer diverted;
    int currentTurnIndex = -1;
    int storySeed = 0;
    int previousRandom = 0;
    bool didSafeExit = false;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

constexpr int NEVER_TURN = INT_MIN;  // turn index of a container never visited

struct Counters {
    std::vector<Value> globals;   // by global index; Null until declared
    std::vector<int> visits;      // by container id
    std::vector<int> turns;       // by container id, NEVER_TURN when never
    std::vector<int> visitedIds;  // containers with a non-zero visit count
    std::vector<int> turnIds;     // containers with a recorded turn
};

// What the look-ahead past a newline did to the line.
enum class NewlineChange : uint8_t { NoChange, ExtendedBeyondNewline, NewlineRemoved };

struct UndoEntry {
    enum Kind : uint8_t { Global, Visit, Turn } kind;
    int index;
    int oldInt;
    Value oldValue;
};

class StoryImpl {
public:
    explicit StoryImpl(std::string_view json);

    // Stepping
    bool CanContinue() const { return !CurrentPointer().IsNull() && flow_.errors.empty(); }
    std::string Continue();
    const std::string& CurrentText();
    const std::vector<std::string>& CurrentTags();
    const std::vector<Choice>& CurrentChoices();
    void ChooseChoiceIndex(int index);
    void ChoosePathString(std::string_view path, bool resetCallstack, std::vector<Value> args);
    std::vector<std::string> TagsAtStartOf(std::string_view path);

    // Variables
    std::optional<Value> GetGlobal(std::string_view name) const;
    void SetGlobalFromHost(std::string_view name, Value value);
    std::vector<std::string> GlobalNames() const;
    int Observe(std::string_view name, Story::Observer fn);
    void RemoveObserver(int id);

    void BindExternal(std::string_view name, Story::ExternalFunction fn, bool lookaheadSafe);
    void UnbindExternal(std::string_view name);
    Value EvaluateFunction(std::string_view name, std::vector<Value> args, std::string* textOutput);
    bool HasFunction(std::string_view name) const;

    std::string SaveState() const;
    void LoadState(std::string_view json);
    void ResetState();
    void SetSeed(int seed) { flow_.storySeed = seed; }

    const std::vector<std::string>& Errors() const { return flow_.errors; }
    const std::vector<std::string>& Warnings() const { return flow_.warnings; }
    std::string CurrentPathString() const;
    bool RanIntoEnd() const {
        for (const auto& t : flow_.threads)
            if (!t.previousPointer.IsNull()) return false;
        return true;
    }
    int VisitCountAtPath(std::string_view path) const;
    int TurnIndex() const { return flow_.currentTurnIndex; }

    const Compiled& Data() const { return *story_; }

private:
    friend class StateReader;
    friend class StateWriter;

    // Call stack
    // Throws a StoryError when one Continue has done more than any real story needs.
    void CheckWorkBounds(long long steps) const;
    Thread& CurThread() { return flow_.threads.back(); }
    const Thread& CurThread() const { return flow_.threads.back(); }
    Frame& CurFrame() { return CurThread().frames.back(); }
    const Frame& CurFrame() const { return flow_.threads.back().frames.back(); }
    const Pointer& CurrentPointer() const { return CurFrame().ptr; }
    void SetCurrentPointer(Pointer p) { CurFrame().ptr = p; }
    bool CanPopThread() const { return flow_.threads.size() > 1; }
    bool CanPop() const { return CurThread().frames.size() > 1; }
    bool CanPop(FrameType t) const { return CanPop() && CurFrame().type == t; }
    void PushFrame(FrameType type, int evalHeight, int outputLength);
    void PopFrame();
    Thread ForkThread();
    void ResetCallstack();
    void ForceEnd();
    void InitFlow();

    // Main loop
    void ContinueInternal();
    bool ContinueSingleStep();
    void Step();
    void NextContent();
    bool IncrementContentPointer();
    void VisitContainer(const Container* c, bool atStart);
    void VisitChangedContainersDueToDivert();
    bool PerformLogic(const Node& n);
    void ProcessChoice(const Node& n);
    bool TryFollowDefaultInvisibleChoice();
    void ChoosePath(Pointer p, bool incrementTurn);
    Pointer PointerAtPath(std::string_view path);
    void CallExternal(const DivertInfo& d);
    void HandleCommand(Cmd cmd);
    void EndStringEvaluation();
    void EndTagInString();
    int NextSequenceShuffleIndex();

    // Output
    void PushOutput(OutItem item);
    void PushOutputText(std::string_view text, const std::shared_ptr<const std::string>& owner);
    void PushOutputIndividual(OutItem item);
    void TrimNewlinesFromOutput();
    void RemoveExistingGlue();
    bool OutputEndsInNewline() const;
    bool OutputContainsContent() const;
    bool InStringEvaluation() const;
    void TrimWhitespaceFromFunctionEnd();
    void OutputDirty() { textDirty_ = tagsDirty_ = true; }
    // Output items from this index on were changed or removed (not only appended).
    void OutputTouched(size_t from) {
        outputTouchedFrom_ = std::min(outputTouchedFrom_, from);
        snapTouchedFrom_ = std::min(snapTouchedFrom_, from);
        OutputDirty();
    }
    void ComputeText();
    void ComputeTags();

    // Evaluation
    void Push(Value v) { flow_.evalStack.push_back(std::move(v)); }
    Value Pop();
    Value Native(NativeOp op);
    Value Unary(NativeOp op, const Value& a);
    Value Binary(NativeOp op, const Value& a, const Value& b);
    Value ListBinary(NativeOp op, const Value& a, const Value& b);
    Value ListIncrement(NativeOp op, const ListValue& list, int delta);

    // Variables
    int GlobalIndex(int nameId) const {
        return nameId >= 0 && nameId < (int)globalOfName_.size() ? globalOfName_[nameId] : -1;
    }
    Value* RawVariable(int nameId, int contextIndex, Value* listScratch);
    std::optional<Value> GetVariable(int nameId, int contextIndex = -1);
    void Assign(const Node& n, Value value);
    void SetGlobal(int globalIndex, Value value);
    void SetTemp(int nameId, Value value, bool declareNew, int contextIndex);
    int ContextForVariable(int nameId);
    Value ResolveVariablePointer(const Value& ptr);
    void FireObservers();
    void RetainListOrigins(const Value& oldValue, Value& newValue);

    // Counts
    int VisitCount(const Container* c);
    void IncrementVisit(const Container* c);
    void RecordTurn(const Container* c);
    int TurnsSince(const Container* c);

    // Snapshots for the look-ahead past a newline
    void TakeSnapshot();
    NewlineChange LookaheadChange();
    void RestoreSnapshot();
    void DiscardSnapshot();

    [[noreturn]] void Error(const std::string& message);
    void Warning(const std::string& message);
    void AddError(const std::string& message, bool warning);
    std::vector<std::string> EffectiveOrigins(const ListValue& l) const;
    Value SingleItemList(std::string_view name);

    std::unique_ptr<Compiled> story_;
    std::vector<int> globalOfName_;   // name id -> global index (-1 when not a global)
    std::vector<int> globalNameIds_;  // global index -> name id
    Container* globalDecl_ = nullptr;

    Flow flow_;
    Counters counters_;
    Counters defaultCounters_;  // globals after the global declarations ran
    std::unique_ptr<Flow> snapshot_;
    std::unique_ptr<Flow> spareFlow_;  // a released snapshot, kept for its buffers
    TextBuild snapText_;               // the text as it was at the snapshot
    size_t snapTagCount_ = 0;
    size_t snapTouchedFrom_ = SIZE_MAX;  // first output item changed since the snapshot
    std::vector<UndoEntry> undo_;
    size_t snapshotVisitedIds_ = 0, snapshotTurnIds_ = 0;
    bool sawLookaheadUnsafeFunctionAfterNewline_ = false;
    int continueDepth_ = 0;
    bool externalsValidated_ = false;
    bool inGlobalDecl_ = false;
    std::string MissingExternals() const;

    TextBuild text_;
    std::vector<std::string> currentTags_;
    bool textDirty_ = true, tagsDirty_ = true;
    size_t outputTouchedFrom_ = 0;
    std::vector<Choice> publicChoices_;
    bool choicesDirty_ = true;

    struct Observer {
        int id;
        int globalIndex;
        Story::Observer fn;
    };
    std::vector<Observer> observers_;
    int nextObserverId_ = 1;
    // Pending notifications while a step runs: each global with its value
    // before the first change, so a change taken back (a look-ahead undone)
    // tells nobody.
    std::vector<std::pair<int, Value>> changedGlobals_;
    bool batchingObservers_ = false;

    struct External {
        Story::ExternalFunction fn;
        bool lookaheadSafe;
    };
    std::unordered_map<int, External> externals_;
    std::unordered_map<std::string, Pointer> pathCache_;
    std::vector<const Container*> ancestorScratch_;
};

}  // namespace ink
