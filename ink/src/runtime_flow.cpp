// Logic and flow control: control commands, diverts, choices and tags.
#include "runtime_support.h"

namespace ink {

using namespace detail;

// ---------------------------------------------------------------- logic and flow control

Value StoryImpl::Pop() {
    // Taking back() of an empty vector is undefined, so this check relies on Error not returning.
    if (flow_.evalStack.empty()) Error("Trying to pop an empty evaluation stack");
    Value v = std::move(flow_.evalStack.back());
    flow_.evalStack.pop_back();
    return v;
}

// Returns true when the node has been dealt with and must not reach the output. Diverts do not
// move the pointer here: they set flow_.diverted, which NextContent follows once the node is done.
// Text, choice points and other content give false and are left to Step.
bool StoryImpl::PerformLogic(const Node& n) {
    switch (n.op) {
    case Op::Divert: {
        const DivertInfo d = story_->DivertOf(n);
        if (d.conditional) {
            Value cond = Pop();
            // The condition leaves the stack either way. Returning true marks the divert as
            // handled, so the flow simply goes on to the next item.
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
            // The target is held as a path in the variable, so it is looked up at run time, unlike
            // the other kinds, which carry a pointer.
            flow_.diverted = PointerAtPath(target->TargetPath());
            // A variable divert tells by its flags whether it is also a function or tunnel call.
            // With neither flag it is a plain jump and pushes no frame.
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
            // Returns before the null check below, since an external function that was called or
            // held back sets no divert target.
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
        // The frame is pushed before the jump happens, so NextContent moves the new frame while
        // the caller's pointer stays at this divert. The frame also receives the output length at
        // the moment of the call.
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
            // Reading a missing variable only warns and goes on with 0, whereas diverting through
            // a missing one is an error.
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

// Calls the bound function, or an ink function of the same name when none is bound. In the second
// case the arguments stay on the evaluation stack for the ink function to take.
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
    // The effects of such a function could not be undone by a rewind, so it is not run during
    // lookahead. The flag makes ContinueSingleStep go back to the newline, which also restores the
    // arguments left on the stack.
    if (!it->second.lookaheadSafe && snapshot_) {
        sawLookaheadUnsafeFunctionAfterNewline_ = true;
        return;
    }
    std::vector<Value> args(d.externalArgs);
    // The last argument is on top of the stack, so the array is filled from the end: with two
    // arguments, args[1] comes first and then args[0].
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
        // An empty stack is accepted and prints nothing, as does a null value.
        if (!flow_.evalStack.empty()) {
            Value v = Pop();
            if (v.IsString())
                PushOutputText(v.AsString(), ValueAccess::SharedString(v));
            else if (!v.IsNull()) {
                // The converted text is held by a shared pointer that is passed along with it, so
                // the output can keep the string beyond this block.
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
        // A tunnel return takes one value off the stack before the frame is checked. A divert
        // target there says where to go instead of back to the caller, and any other value is
        // dropped.
        if (popType == FrameType::Tunnel) {
            Value popped = Pop();
            if (popped.IsDivertTarget()) overrideTarget = std::move(popped);
        }
        // The frame stays in place for the game's call to finish with. Clearing the pointer stops
        // the stepping, and the flag marks the end as intended.
        if (CurFrame().type == FrameType::FunctionEvaluationFromGame) {
            SetCurrentPointer({});
            flow_.didSafeExit = true;
            break;
        }
        // The return statement must match the innermost frame, so a tunnel return inside a
        // function is an error, as is a return with no frame to pop.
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
        // Set once the frame is gone, so NextContent moves the calling frame to the new target
        // instead of past the tunnel call.
        if (overrideTarget) flow_.diverted = PointerAtPath(overrideTarget->TargetPath());
        break;
    }
    case Cmd::BeginString:
        // Leaving evaluation mode sends the text that follows to the output, behind this marker.
        // EndStringEvaluation gathers it from there and switches the mode back on.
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
        // Inside a string the tag has to travel with the choice text, so it goes to the evaluation
        // stack rather than staying in the output.
        if (InStringEvaluation())
            EndTagInString();
        else
            PushOutput(OutItem::Marker(OutItem::EndTag));
        break;
    case Cmd::ChoiceCount:
        // Counts the choices gathered so far, so the result depends on where in the flow it is
        // asked for.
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
            // An unknown container is treated as one that was not visited: -1 turns since, or 0
            // reads.
            count = cmd == Cmd::TurnsSince ? -1 : 0;
            Warning(std::string("Failed to find container for ") +
                    (cmd == Cmd::TurnsSince ? "TURNS_SINCE" : "READ_COUNT") + " lookup at " + target.TargetPath());
        }
        Push(Value::Int(count));
        break;
    }
    case Cmd::Random: {
        // Arguments come off the stack in reverse, so the maximum is popped before the minimum.
        Value maxV = Pop();
        Value minV = Pop();
        if (!minV.IsInt()) Error("Invalid value for minimum parameter of RANDOM(min, max)");
        if (!maxV.IsInt()) Error("Invalid value for maximum parameter of RANDOM(min, max)");
        // Computed in 64 bits, since the full span of int does not fit in an int. Both ends are
        // included: for 1 to 6 the range is 6, and a draw of 13 gives 13 % 6 + 1 = 2.
        long long range = static_cast<long long>(maxV.AsInt()) - minV.AsInt() + 1;
        if (range <= 0)
            Error("RANDOM was called with minimum as " + std::to_string(minV.AsInt()) + " and maximum as " +
                  std::to_string(maxV.AsInt()) + ". The maximum must be larger");
        // A new generator is made for each draw, seeded by the story seed plus the last draw, so
        // the same seed gives the same series. Both numbers live in the flow, so a draw repeated
        // after a rewind comes out the same.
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
        // Forgetting the last draw makes the series depend on the new seed alone.
        flow_.previousRandom = 0;
        // The call stands in an expression, so it leaves a null value as its result.
        Push(Value());
        break;
    }
    case Cmd::VisitIndex:
        // Entering the container has already been counted by now, so a first visit, with a count
        // of 1, gives index 0.
        Push(Value::Int(VisitCount(CurrentPointer().container) - 1));
        break;
    case Cmd::SequenceShuffleIndex:
        Push(Value::Int(NextSequenceShuffleIndex()));
        break;
    case Cmd::StartThread:
        break;  // the thread is forked once the pointer has moved on
    case Cmd::Done:
        // With a forked thread on top, only that thread ends and the one below carries on. In the
        // last thread this is a proper stop: the flag silences the end-of-content errors, and the
        // cleared pointer makes Step return early.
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
        // Takes the first item with the wanted value, so if two items share a value the earlier
        // one in the definition wins.
        for (auto& [name, value] : def->items)
            if (value == intVal.AsInt()) {
                result.Items.push_back({def->name, name, value});
                break;
            }
        // With items valued 1 to 3 and a request for 4, the result is an empty list that still
        // records which list it came from.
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
        // A reference into target, which must therefore stay alive and unchanged until the result
        // is built.
        const ListValue& list = target.AsList();
        ListValue result;
        // Set apart from the items, so the origins survive when no item falls within the range.
        result.OriginNames = EffectiveOrigins(list);
        if (!list.Items.empty()) {
            // These bounds hold when a limit is neither a number nor a list with items. A list as
            // a limit stands for its smallest item at the low end and its largest at the high end.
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
            // Sorting pointers leaves the source list as it is. Items go by value, and those of
            // equal value by the name of their origin list.
            std::stable_sort(ordered.begin(), ordered.end(), [](const ListItem* a, const ListItem* b) {
                if (a->Value != b->Value) return a->Value < b->Value;
                return a->OriginName < b->OriginName;
            });
            // Both limits are included: from values 1, 2, 3 and 5, a range of 2 to 3 keeps 2 and
            // 3.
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
        // An empty list gives an empty result and makes no draw, so later random numbers are not
        // shifted.
        if (!list.Items.empty()) {
            Prng prng(static_cast<long long>(flow_.storySeed) + flow_.previousRandom);
            int next = prng.Next();
            // The remainder picks the position: with 3 items, a draw of 7 takes index 1.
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

// Finds the shuffled position for the current visit without storing earlier picks. The order is
// worked out afresh from the sequence's path, the round and the story seed, so repeating the call
// with the same counts gives the same answer.
int StoryImpl::NextSequenceShuffleIndex() {
    Value numElementsV = Pop();
    if (!numElementsV.IsInt()) Error("expected number of elements in sequence for shuffle index");
    const Container* seqContainer = CurrentPointer().container;
    int numElements = numElementsV.AsInt();
    Value seqCountV = Pop();
    int seqCount = seqCountV.AsInt();
    if (numElements <= 0) Error("expected a positive number of elements in sequence for shuffle index");
    // Splits the visit count into a round and a place in it: with 3 elements, count 4 gives round
    // 1 and place 1, the second pick of the second round.
    int loopIndex = seqCount / numElements;
    int iterationIndex = seqCount % numElements;
    const std::string& path = story_->PathOf(seqContainer);
    long long hash = 0;
    // Adding up the bytes of the path lets sequences in different places get different orders,
    // though paths with equal sums share one. For "ab" the sum is 97 + 98 = 195.
    for (unsigned char c : path) hash += c;
    // Neither reads nor changes previousRandom, so shuffles do not disturb the numbers given by
    // RANDOM.
    Prng prng(hash + loopIndex + flow_.storySeed);
    std::vector<int> unpicked(numElements);
    for (int i = 0; i < numElements; ++i) unpicked[i] = i;
    // The earlier picks of this round are replayed and removed, which is what keeps an element
    // from coming up twice within a round.
    for (int i = 0; i <= iterationIndex; ++i) {
        int chosen = prng.Next() % static_cast<int>(unpicked.size());
        int chosenIndex = unpicked[chosen];
        unpicked.erase(unpicked.begin() + chosen);
        if (i == iterationIndex) return chosenIndex;
    }
    // Reached only when the remainder is negative, as for a count of -1, because the loop then
    // does not run.
    return 0;
}

// Moves the text written since the latest BeginString from the output to the evaluation stack as
// one string. Searching from the end finds the innermost marker, so strings can nest.
void StoryImpl::EndStringEvaluation() {
    auto& out = flow_.output;
    int i = static_cast<int>(out.size()) - 1;
    for (; i >= 0; --i)
        if (out[i].kind == OutItem::BeginString) break;
    std::string text;
    std::vector<OutItem> retained;
    // Without a marker the search ends at -1, and the text is taken from the start of the output.
    for (int j = std::max(i, 0); j < static_cast<int>(out.size()); ++j) {
        if (out[j].kind == OutItem::Text)
            text.append(out[j].text);
        else if (out[j].kind == OutItem::LegacyTag)
            retained.push_back(out[j]);
    }
    // Lowered only if a marker is really removed, so that the count keeps matching the markers in
    // the output.
    if (i >= 0) --flow_.openStrings;
    out.resize(std::max(i, 0));
    OutputTouched(std::max(i, 0));
    // Legacy tags are not part of the string, so they are put back after the cut, in their old
    // order.
    for (OutItem& r : retained) out.push_back(std::move(r));
    OutputDirty();
    CurFrame().inExpressionEvaluation = true;
    Push(Value::String(std::move(text)));
}

// A tag inside string evaluation (choice text) becomes a tag value on the evaluation stack.
void StoryImpl::EndTagInString() {
    auto& out = flow_.output;
    int i = static_cast<int>(out.size()) - 1;
    // Looks for the tag's own start. Meeting a string start or another tag's end first means that
    // the markers do not pair up, which is an error.
    for (; i >= 0; --i) {
        if (out[i].kind == OutItem::BeginTag) break;
        if (out[i].kind == OutItem::BeginString || out[i].kind == OutItem::EndTag)
            Error("Unexpected ControlCommand while extracting tag from choice");
    }
    std::string text;
    for (int j = std::max(i, 0); j < static_cast<int>(out.size()); ++j)
        if (out[j].kind == OutItem::Text) text.append(out[j].text);
    // Cuts the marker and the tag text out of the output, so the text around the tag does not
    // contain it when the string ends.
    out.resize(std::max(i, 0));
    OutputTouched(std::max(i, 0));
    // Tag values are strings marked with a variable-pointer context of -2 so they can be told apart.
    Push(Value::VariablePointer(CleanOutputWhitespace(text), -2));
}

// Takes the parts of a choice off the stack in reverse order: condition, choice-only text, then
// start text. Hidden choices go through the same pops, because parts left behind would be mistaken
// for operands of later content.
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
        // Tags lie directly under the string they belong to, marked by context -2 as
        // EndTagInString pushed them, so they are taken until another kind of value appears.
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
    // VisitCount of the target tells whether the choice was taken before, so its container has to
    // be one that counts visits.
    if (flags & CHOICE_ONCE_ONLY) {
        if (VisitCount(target) > 0) show = false;
    }
    if (!show) return;
    ChoiceRecord c;
    std::string text = startText + choiceOnlyText;
    // Trims blanks at both ends only: "  Go " has b = 2 and e = 3 and gives "Go". A text of
    // nothing but blanks finds no position and becomes empty.
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    c.text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    // Popping yields the tags backwards. Start text tags a and b with a choice-only tag c arrive
    // as c, b, a and are turned back into a, b, c.
    std::reverse(tags.begin(), tags.end());
    c.tags = std::move(tags);
    c.target = target;
    // TryFollowDefaultInvisibleChoice takes such a choice by itself when no other kind is on
    // offer.
    c.invisibleDefault = (flags & CHOICE_INVISIBLE_DEFAULT) != 0;
    // The choice keeps its own fork of the thread, so that picking it later resumes with the call
    // stack as it is now, even after the current thread has moved on or been popped.
    c.thread = ForkThread();
    c.originalThreadIndex = c.thread.index;
    flow_.choices.push_back(std::move(c));
    choicesDirty_ = true;
}

}  // namespace ink
