// Continuing a story to its next line, and stepping through its content.
#include "runtime_support.h"

namespace ink {

using namespace detail;

// ---------------------------------------------------------------- continuing

std::string StoryImpl::Continue() {
    // An error recorded during the run makes ContinueInternal throw, so the text is returned only
    // when the line was produced without one.
    ContinueInternal();
    return CurrentText();
}

// Runs steps until a line is complete, content runs out or an error stops the loop. To know that a
// newline really ends the line, stepping goes on past it with a snapshot in hand. Glue may still
// remove the newline, while new text proves it final and the story is rewound to it.
void StoryImpl::ContinueInternal() {
    if (!CanContinue()) throw StoryError("Can't continue - should check canContinue before calling Continue");
    // While global declarations are being evaluated the check is put off. The flag is set before
    // the lookup, so later calls do not repeat it.
    if (!externalsValidated_ && !inGlobalDecl_) {
        externalsValidated_ = true;
        std::string missing = MissingExternals();
        if (!missing.empty()) {
            AddError("Missing function binding for external" + missing + ", and no fallback ink function found.",
                     false);
            throw StoryError(flow_.errors.front());
        }
    }
    // Cleared so that only an exit made during this call can silence the end-of-content messages
    // below.
    flow_.didSafeExit = false;
    flow_.output.clear();
    // With the output emptied there is no open string marker left in it, so the count has to drop
    // to zero as well.
    flow_.openStrings = 0;
    OutputTouched(0);
    // Calls may nest, so only the outermost one starts batching. The matching decrement below ends
    // it and fires the observers, which therefore do not see values that a rewind takes back.
    if (++continueDepth_ == 1) batchingObservers_ = true;
    bool endsInNewline = false;
    sawLookaheadUnsafeFunctionAfterNewline_ = false;
    long long steps = 0;
    do {
        try {
            endsInNewline = ContinueSingleStep();
            // Inside the try, so a StoryError raised here is recorded like one raised by the step
            // itself.
            CheckWorkBounds(++steps);
        } catch (const StoryError& e) {
            // The error is recorded rather than passed on at once, because the depth counter and
            // the batching flag must still be put right below. The first recorded error is thrown
            // at the very end.
            AddError(e.what(), false);
            break;
        }
        if (endsInNewline) break;
    } while (CanContinue());

    // Skipped when an error stopped the loop while the story could still go on.
    if (endsInNewline || !CanContinue()) {
        // Content can run out while looking past a newline, which leaves a snapshot behind. Going
        // back to it ends this call at the newline, and what follows is replayed by the next call.
        if (snapshot_) RestoreSnapshot();
        if (!CanContinue()) {
            if (CanPopThread())
                AddError("Thread available to pop, threads should always be flat by the end of evaluation?", false);
            // Waiting choices or a deliberate exit are proper ends. Otherwise the type of the
            // innermost frame that can be popped tells which kind of return the content lacks.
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
    // Thrown only after the counters, flags and observers are settled. The errors stay in the
    // flow.
    if (!flow_.errors.empty()) throw StoryError(flow_.errors.front());
}

namespace {
// Compares two full texts. With "Hi\n" before, "Hi" now means the newline was removed, "Hi\n x"
// means the line was extended, and "Hi\n " counts as no change, since blanks alone do not start a
// new line.
NewlineChange CalculateNewlineChange(const std::string& prevText, const std::string& currText, size_t prevTags,
                                     size_t currTags) {
    // The size test comes first so that the index stays inside currText. An empty prevText gives
    // false and so reports the newline as removed.
    bool newlineStillExists =
        currText.size() >= prevText.size() && !prevText.empty() && currText[prevText.size() - 1] == '\n';
    if (prevTags == currTags && prevText.size() == currText.size() && newlineStillExists)
        return NewlineChange::NoChange;
    if (!newlineStillExists) return NewlineChange::NewlineRemoved;
    // A new tag after the newline belongs to the next line even when it brings no visible text.
    if (currTags > prevTags) return NewlineChange::ExtendedBeyondNewline;
    for (size_t i = prevText.size(); i < currText.size(); ++i)
        if (currText[i] != ' ' && currText[i] != '\t') return NewlineChange::ExtendedBeyondNewline;
    return NewlineChange::NoChange;
}
}  // namespace

// Returns true only when the line is finished and the state has been rewound to its newline. False
// means that the caller should keep stepping if it can.
bool StoryImpl::ContinueSingleStep() {
    Step();
    // With no content left, a lone default choice carries the flow on. A function called from the
    // game is left out, because reaching its end is how it finishes.
    if (!CanContinue() && CurFrame().type != FrameType::FunctionEvaluationFromGame) TryFollowDefaultInvisibleChoice();
    // Text inside an open string will move to the evaluation stack, so a newline there does not
    // end a line.
    if (!InStringEvaluation()) {
        if (snapshot_) {
            NewlineChange change = LookaheadChange();
            // Whatever came after the newline belongs to the next line, so it is undone and
            // produced again later. The same rewind serves an external function that CallExternal
            // held back: it can run once no snapshot is held.
            if (change == NewlineChange::ExtendedBeyondNewline || sawLookaheadUnsafeFunctionAfterNewline_) {
                RestoreSnapshot();
                return true;
            }
            // The newline was taken away, so the steps made since become permanent and the line
            // goes on.
            if (change == NewlineChange::NewlineRemoved) DiscardSnapshot();
        }
        if (OutputEndsInNewline()) {
            if (CanContinue()) {
                // An existing snapshot is kept when more newlines follow, since the rewind has to
                // go to the first one.
                if (!snapshot_) TakeSnapshot();
            } else {
                // Nothing is left to look ahead at, so the present state is kept and the loop ends
                // by itself.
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
    // Items from before the snapshot were changed, for instance cut away, so the shortcut below
    // does not hold and both texts are compared in full.
    if (snapTouchedFrom_ < snapText_.upTo)
        return CalculateNewlineChange(snapText_.text, CurrentText(), snapTagCount_, CurrentTags().size());
    if (snapText_.text.empty() || snapText_.text.back() != '\n') return NewlineChange::NewlineRemoved;
    const auto& out = flow_.output;
    // The scan starts in the tag state left at the snapshot, so text added to a tag opened earlier
    // is not taken for line text.
    bool inTag = snapText_.clean.inTag;
    bool tagsMayChange = inTag;  // text added to an open tag can make it count
    for (size_t i = snapText_.upTo; i < out.size(); ++i) {
        const OutItem& o = out[i];
        if (o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag || o.kind == OutItem::LegacyTag) {
            tagsMayChange = true;
            // A legacy tag carries its own text in one item, so it neither opens nor closes a tag.
            if (o.kind != OutItem::LegacyTag) inTag = o.kind == OutItem::BeginTag;
        } else if (o.kind == OutItem::Text && !inTag) {
            for (char c : o.text)
                if (c != ' ' && c != '\t') return NewlineChange::ExtendedBeyondNewline;
        }
    }
    // Tags are counted only when an added item could have changed their number.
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
    // Called for its effect on text_, which must match the output before it is copied into
    // snapText_.
    CurrentText();
    snapText_ = text_;
    snapTagCount_ = CurrentTags().size();
    snapTouchedFrom_ = SIZE_MAX;
    // From here the log collects old values of globals, visits and turns. They live in counters_,
    // outside the flow, so the copied flow cannot bring them back.
    undo_.clear();
    snapshotVisitedIds_ = counters_.visitedIds.size();
    snapshotTurnIds_ = counters_.turnIds.size();
}

// Puts flow, counters and text back to the moment of TakeSnapshot. The advanced flow is kept as a
// spare so that its buffers serve the next snapshot.
void StoryImpl::RestoreSnapshot() {
    std::swap(flow_, *snapshot_);
    spareFlow_ = std::move(snapshot_);
    // Newest first, because a slot can be logged twice. A global going 1, 2, 3 logs 1 and then 2,
    // and walking backwards writes 2 and then 1, ending at the right value.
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
    // Ids added since the snapshot sit at the end of these lists, so cutting them to the old
    // length removes just those.
    counters_.visitedIds.resize(snapshotVisitedIds_);
    counters_.turnIds.resize(snapshotTurnIds_);
    // The text goes back to what it was for the restored output, without rebuilding it.
    std::swap(text_, snapText_);
    // SIZE_MAX means that no output item is newer than the text. Tags and choices have no saved
    // copy, so they are marked for rebuilding.
    outputTouchedFrom_ = SIZE_MAX;
    textDirty_ = false;
    tagsDirty_ = true;
    choicesDirty_ = true;
}

// Accepts what happened since the snapshot: without the log, the counter changes can no longer be
// undone.
void StoryImpl::DiscardSnapshot() {
    if (snapshot_) spareFlow_ = std::move(snapshot_);
    undo_.clear();
}

// ---------------------------------------------------------------- stepping

namespace {
// The container a pointer designates, if it designates one.
Container* DesignatedContainer(const Compiled& story, const Pointer& p) {
    // A negative index stands for the container itself, and so does any index into an empty one.
    // An index past the end, or at a plain node, designates no container.
    if (p.index < 0 || p.container->content.empty()) return p.container;
    if (p.index >= static_cast<int>(p.container->content.size())) return nullptr;
    const Node& n = p.container->content[p.index];
    return n.op == Op::SubContainer ? story.ContainerOf(n) : nullptr;
}
}  // namespace

// Goes down to the first node at the pointer, carries it out, then moves the pointer on. Logic is
// tried first, and what it does not handle is sent to the output or, in expression evaluation, to
// the stack.
void StoryImpl::Step() {
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull()) return;
    Container* enter = DesignatedContainer(*story_, pointer);
    while (enter) {
        VisitContainer(enter, true);
        // Without this break the loop would not end, as index 0 of an empty container designates
        // that same container again.
        if (enter->content.empty()) break;
        pointer = {enter, 0};
        enter = DesignatedContainer(*story_, pointer);
    }
    // Stored before the node runs, since commands such as VisitIndex read the current container
    // from it.
    SetCurrentPointer(pointer);

    const Node* node = nullptr;
    if (pointer.index >= 0 && pointer.index < static_cast<int>(pointer.container->content.size())) {
        node = &pointer.container->content[pointer.index];
        // The pointer still rests on a sub-container only when that one was empty, so there is
        // nothing to run and NextContent steps past it.
        if (node->op == Op::SubContainer) node = nullptr;
    }
    bool shouldAddToStream = node != nullptr;
    if (node) {
        if (PerformLogic(*node)) shouldAddToStream = false;
        // Commands such as Done clear the pointer to stop the flow, and then there is no next
        // content to look for.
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
            // Context -1 marks a variable pointer not yet tied to a context. It is resolved here,
            // while the frame that names the variable is current.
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
    // The copy is made after the move, so both threads stand at the same place. The new one on top
    // runs first, and the one below resumes when it is popped.
    if (node && node->op == Op::Command && static_cast<Cmd>(node->sub) == Cmd::StartThread) {
        Thread t = CurThread();
        t.index = ++flow_.threadCounter;
        flow_.threads.push_back(std::move(t));
    }
}

void StoryImpl::NextContent() {
    // Kept for VisitChangedContainersDueToDivert, which compares where the flow was with where it
    // lands.
    CurThread().previousPointer = CurrentPointer();
    if (!flow_.diverted.IsNull()) {
        SetCurrentPointer(flow_.diverted);
        flow_.diverted = {};
        VisitChangedContainersDueToDivert();
        if (!CurrentPointer().IsNull()) return;
    }
    if (!IncrementContentPointer()) {
        bool didPop = false;
        // A function that runs off its end returns here. A caller in the middle of an expression
        // still expects a result, so it gets a null value.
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
        // The frame or thread uncovered by the pop still points at the node it left from, so one
        // more move is needed to get past it.
        if (didPop && !CurrentPointer().IsNull()) NextContent();
    }
}

// Climbs to the parent whenever a container is used up. From the last of 3 items, in a container
// that is item 1 of its parent, the pointer goes to parent item 2. Returns false and clears the
// pointer when no ancestor has a next item.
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
    // A container flagged COUNT_START_ONLY is counted only when entered at its beginning, not when
    // jumped into midway.
    if (!(c->countFlags & COUNT_START_ONLY) || atStart) {
        if (c->countFlags & COUNT_VISITS) IncrementVisit(c);
        if (c->countFlags & COUNT_TURNS) RecordTurn(c);
    }
}

// Counts the containers that a jump enters from outside. The container designated by the target
// itself is left to Step, which visits it on the way down, so it is not counted twice.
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
    // Climbing stops at the first container that already held the old position. Start-only
    // containers are the exception, because jumping back to their beginning counts again.
    while (ancestor &&
           (std::find(ancestorScratch_.begin(), ancestorScratch_.end(), ancestor) == ancestorScratch_.end() ||
            (ancestor->countFlags & COUNT_START_ONLY))) {
        // If the target is item 0 of A, and A is item 2 of B, then A is entered at its start but B
        // is not, and neither is anything above B.
        bool enteringAtStart = !ancestor->content.empty() && childIsFirst && allChildrenEnteredAtStart;
        if (!enteringAtStart) allChildrenEnteredAtStart = false;
        VisitContainer(ancestor, enteringAtStart);
        childIsFirst = ancestor->indexInParent == 0;
        ancestor = ancestor->parent;
    }
}

// Turns "knot.3" into item 3 of knot, "knot" into the container with index -1, and "3" into item 3
// of the root. Results are cached by path.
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
    // Index -1 would make the visit counting below return early, so the jump goes to the first
    // item instead.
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
    // Any visible choice blocks the automatic one: with 2 records and 1 invisible, the player
    // decides.
    if (invisible == 0 || all.size() > invisible) return false;
    // Target and thread are copied out first, because first points into the choice list that
    // ChoosePath clears.
    Container* target = first->target;
    Thread t = first->thread;
    flow_.threads.clear();
    flow_.threads.push_back(std::move(t));
    // ForkThread works from the current thread, so the chosen thread has to be installed before it
    // can be forked and replaced.
    if (snapshot_) {
        Thread forked = ForkThread();
        flow_.threads.clear();
        flow_.threads.push_back(std::move(forked));
    }
    // Following a default choice is not a move by the player, so the turn count stays as it is.
    ChoosePath({target, 0}, false);
    return true;
}

}  // namespace ink
