// Frame-stepped tasks and scheduled calls.
#include "internal.h"

#include "engine/log.h"

#include <algorithm>

namespace engine {

// ---- Task ----------------------------------------------------------------------

Task& Task::operator=(Task&& other) noexcept {
    // The old frame is destroyed before the other handle is taken. The exchange empties the
    // source, so one Task alone owns and destroys each frame.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

// When a nested task ends, control goes straight to the parent that awaited it, and leaf moves
// back to that parent so the next Resume enters the right frame. A root task has no continuation,
// so control returns to whoever resumed it.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.Continuation) {
        if (p.Record) p.Record->leaf = Handle::from_address(p.Continuation.address());
        return p.Continuation;
    }
    return std::noop_coroutine();
}

// The child shares its parent's record, so one wait suspends the whole chain. If A awaits B and B
// awaits C, root stays A and leaf is C.
std::coroutine_handle<> Task::InlineAwaiter::await_suspend(Handle parent) noexcept {
    auto& p = child.promise();
    p.Record = parent.promise().Record;
    p.Continuation = parent;
    if (p.Record) p.Record->leaf = child;
    return child;
}

// Rethrows the child's error inside the parent, which may catch it.
void Task::InlineAwaiter::await_resume() {
    if (child && child.promise().Error) std::rethrow_exception(child.promise().Error);
}

namespace {
// Record must not be null: Start sets it on the root and InlineAwaiter passes it down to nested
// tasks.
detail::TaskRecord& RecordOf(Task::Handle h) { return *h.promise().Record; }
}  // namespace

// Sets both a time and a frame, so even a wait of zero seconds lasts until the next frame.
// Awaiting 0.5 s in frame 100 at game time 2.0 needs game time 2.5 and frame 101 or later.
void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    auto& r = RecordOf(h);
    const Time& t = r.scheduler->runtime.GetTime();
    r.leaf = h;
    r.wait = detail::TaskRecord::Wait::Time;
    r.untilTime = t.GameTime() + Seconds;
    r.untilFrame = t.FrameCount() + 1;
}

void WaitFrames::await_suspend(Task::Handle h) const noexcept {
    auto& r = RecordOf(h);
    r.leaf = h;
    r.wait = detail::TaskRecord::Wait::Frame;
    r.untilFrame = r.scheduler->runtime.GetTime().FrameCount() + Count;
}

// The condition is copied into the record and checked by Ready once per pass.
void WaitUntil::await_suspend(Task::Handle h) noexcept {
    auto& r = RecordOf(h);
    r.leaf = h;
    r.wait = detail::TaskRecord::Wait::Condition;
    r.condition = Condition;
}

// An expired record counts as done, because finished records are dropped from the scheduler.
bool TaskHandle::Done() const {
    auto r = record_.lock();
    return !r || r->finished;
}

void TaskHandle::Stop() {
    if (auto r = record_.lock()) r->scheduler->Stop(*r);
}

bool TaskHandle::Awaiter::await_ready() const noexcept {
    auto r = target.lock();
    return !r || r->finished;
}

// Registering as a waiter lets Finish resume this task in the frame the target ends. If the target
// is stopped instead, no waiter is called, and Ready notices at the next pass.
void TaskHandle::Awaiter::await_suspend(Task::Handle h) noexcept {
    auto& r = RecordOf(h);
    r.leaf = h;
    r.wait = detail::TaskRecord::Wait::Task;
    r.other = target;
    if (auto t = target.lock()) t->waiters.push_back(r.self);
}

bool SceneOperation::Awaiter::await_ready() const noexcept { return !state || state->done; }

void SceneOperation::Awaiter::await_suspend(Task::Handle h) const noexcept {
    auto& r = RecordOf(h);
    r.leaf = h;
    r.wait = detail::TaskRecord::Wait::Operation;
    r.operation = state;
}

// ---- scheduler -----------------------------------------------------------------

namespace detail {

TaskScheduler::~TaskScheduler() { StopAll(); }

// The record is listed and counted before Resume, because the task runs here up to its first
// suspension and may even finish. The returned handle can therefore already be done.
TaskHandle TaskScheduler::Start(Component& owner, Task task) {
    if (!task.Valid()) return {};
    GameObject& o = owner.Object();
    if (!Lifecycle::InLiveHierarchy(o)) {
        log::Warning("Cannot start a task on {} of '{}': the object is not active.", owner.TypeName(), o.Path());
        return {};
    }
    auto r = std::make_shared<TaskRecord>();
    r->scheduler = this;
    r->self = r;
    r->owner = &owner;
    r->ownerToken = owner.LifetimeToken();
    r->root = task.Release();
    r->root.promise().Record = r.get();
    r->leaf = r->root;
    records.push_back(r);
    ++Lifecycle::TaskCount(owner);
    Resume(r);
    return TaskHandle(r);
}

bool TaskScheduler::Ready(TaskRecord& r) {
    const Time& t = runtime.GetTime();
    switch (r.wait) {
    case TaskRecord::Wait::None:
        return true;
    case TaskRecord::Wait::Frame:
        return t.FrameCount() >= r.untilFrame;
    case TaskRecord::Wait::Time:
        // A little slack so that 24 frames of 1/60 s meet a 0.4 s wait.
        return t.FrameCount() >= r.untilFrame && t.GameTime() + 1e-7 >= r.untilTime;
    case TaskRecord::Wait::Operation:
        return !r.operation || r.operation->done;
    case TaskRecord::Wait::Task: {
        auto other = r.other.lock();
        return !other || other->finished;
    }
    case TaskRecord::Wait::Condition:
        return r.condition();
    }
    return true;
}

// The old wait is cleared first, since the coroutine writes its next one while it runs. A stop
// asked for meanwhile is carried out afterwards, but completion is checked before it so that an
// error is still logged.
void TaskScheduler::Resume(const std::shared_ptr<TaskRecord>& r) {
    r->wait = TaskRecord::Wait::None;
    r->operation.reset();
    r->condition = nullptr;
    r->running = true;
    r->leaf.resume();
    r->running = false;
    if (r->root.done())
        Finish(r);
    else if (r->stopRequested)
        Stop(*r);
}

// The error and its text are taken before Stop, which destroys the frame holding the promise. The
// owner is named only while its token shows it is still alive.
void TaskScheduler::Finish(const std::shared_ptr<TaskRecord>& r) {
    if (auto error = r->root.promise().Error) {
        const std::string what = ErrorText(error);
        if (!r->ownerToken.expired())
            log::Error("A task on {} of '{}' failed: {}", r->owner->TypeName(), r->owner->Object().Path(), what);
        else
            log::Error("A task failed: {}", what);
    }
    Stop(*r);
    // Tasks waiting for this one go on in the same frame.
    auto waiters = std::move(r->waiters);
    // A waiter may have been stopped, or have moved on to another wait, since it registered, so
    // its state is checked again.
    for (auto& w : waiters) {
        auto waiter = w.lock();
        if (waiter && !waiter->finished && !waiter->running && waiter->wait == TaskRecord::Wait::Task &&
            waiter->other.lock() == r)
            Resume(waiter);
    }
}

// finished is set and root emptied before the frame is destroyed, so destructors in that frame
// that call Stop again have no effect. The record itself stays in records until RunPass drops it.
void TaskScheduler::Stop(TaskRecord& r) {
    if (r.finished) return;
    if (r.running) {  // its frame cannot go while it runs: it ends when it next suspends
        r.stopRequested = true;
        return;
    }
    r.finished = true;
    if (!r.ownerToken.expired()) --Lifecycle::TaskCount(*r.owner);
    r.leaf = {};
    if (r.root) std::exchange(r.root, {}).destroy();
}

void TaskScheduler::StopFor(Component& owner) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto r = records[i];  // ending a task may start others and move the vector
        if (r->owner == &owner) Stop(*r);
    }
}

void TaskScheduler::StopAll() {
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto r = records[i];
        Stop(*r);
    }
}

void TaskScheduler::RunPass() {
    const std::size_t n = records.size();  // tasks started during the pass wait for the next
    for (std::size_t i = 0; i < n; ++i) {
        auto r = records[i];
        if (r->finished || r->running) continue;
        if (r->ownerToken.expired()) {
            Stop(*r);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*r);
        } catch (...) {
            // A condition that throws ends the task as if the task had failed: Finish logs the
            // error and resumes the waiters.
            r->root.promise().Error = std::current_exception();
            Finish(r);
            continue;
        }
        if (ready) Resume(r);
    }
    std::erase_if(records, [](const std::shared_ptr<TaskRecord>& r) { return r->finished; });
}

// A negative first delay counts as zero.
ScheduledCallId Scheduler::Add(const Component& owner, std::function<void()> fn, double now, float firstDelay,
                               float interval) {
    ScheduledCallId id = nextId++;
    calls.push_back(
        Call{id, &owner, owner.LifetimeToken(), std::move(fn), now + std::max(0.0f, firstDelay), double(interval)});
    return id;
}

// Entries are just marked, because a running call may cancel others while RunDue is still going
// through the vector by index.
void Scheduler::Cancel(ScheduledCallId id) {
    for (auto& c : calls)
        if (c.id == id) c.cancelled = true;
}

void Scheduler::CancelFor(const Component& owner) {
    for (auto& c : calls)
        if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::HasFor(const Component& owner) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.owner == &owner && !c.cancelled; });
}

// Each call runs at most once per pass, and calls added meanwhile wait for the next. With an
// interval of 0.5, a call due at 1.0 but reached at 2.2 runs once and is then due at 1.5, so it
// catches up one run per pass. A call without a positive interval is marked cancelled before it
// runs, so HasFor no longer counts it.
void Scheduler::RunDue(Runtime& rt) {
    const double now = rt.GetTime().GameTime();
    const std::size_t n = calls.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (calls[i].cancelled) continue;
        if (calls[i].ownerToken.expired()) {
            calls[i].cancelled = true;
            continue;
        }
        if (now + 1e-7 < calls[i].next) continue;
        if (calls[i].interval > 0)
            calls[i].next += calls[i].interval;
        else
            calls[i].cancelled = true;
        auto fn = calls[i].fn;  // the call may schedule more and move the vector
        const Component* owner = calls[i].owner;
        auto token = calls[i].ownerToken;
        try {
            fn();
        } catch (...) {
            // The call may have destroyed its owner, so the copied token decides whether the
            // pointer can still be used.
            if (!token.expired())
                Lifecycle::ReportFailure(*owner, "A scheduled call", std::current_exception());
            else
                log::Error("A scheduled call failed after its component was destroyed.");
        }
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled; });
}

}  // namespace detail
}  // namespace engine
