#pragma once
// Frame-stepped tasks: C++20 coroutines that run on a component.
//
//   engine::Task Door::Open() {
//       co_await engine::WaitSeconds(0.5f);   // game time
//       co_await engine::NextFrame();
//       co_await fader->FadeOut();            // another Task: runs inline, same frame
//       co_await GetRuntime().Scenes().LoadAsync("Hall");   // until the load completes
//       co_await otherHandle;                 // until a separately started task ends
//   }
//   StartTask(Open());
//
// Write tasks as member functions (or free functions taking what they need by value):
// a lambda coroutine's captures die with the lambda, before the task runs.
// A Task does nothing until it is started with Component::StartTask or awaited by a
// running task. An exception escaping a task ends that task and is logged; one escaping
// an awaited inner task is rethrown in the task that awaited it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class SceneOperation;
namespace detail {
struct TaskRecord;
struct TaskScheduler;
}  // namespace detail

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::TaskRecord* Record = nullptr;  // the started task this frame belongs to
        std::coroutine_handle<> Continuation;  // the task awaiting this one inline
        std::exception_ptr Error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool Valid() const { return bool(handle_); }

    // Awaiting a Task runs it as part of the awaiting task, starting in the same frame.
    struct InlineAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    InlineAwaiter operator co_await() && { return InlineAwaiter{handle_}; }

private:
    friend struct detail::TaskScheduler;
    explicit Task(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// A started task. Empty when the start was refused. Awaitable from another task.
class TaskHandle {
public:
    TaskHandle() = default;
    // True once the task ended (returned, failed, stopped or its component went away).
    bool Done() const;
    // Ends the task now (or, if it is running this instant, at its next wait).
    void Stop();
    explicit operator bool() const { return !record_.expired(); }

    struct Awaiter {
        std::weak_ptr<detail::TaskRecord> target;
        bool await_ready() const noexcept;
        void await_suspend(Task::Handle waiter) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{record_}; }

private:
    friend struct detail::TaskScheduler;
    explicit TaskHandle(std::weak_ptr<detail::TaskRecord> r) : record_(std::move(r)) {}
    std::weak_ptr<detail::TaskRecord> record_;
};

// Waits for `seconds` of game time; always at least until the next frame.
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : Seconds(seconds) {}
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits `count` frames (one by default).
struct WaitFrames {
    explicit WaitFrames(int count = 1) : Count(count) {}
    int Count;
    bool await_ready() const noexcept { return Count <= 0; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitFrames NextFrame() { return WaitFrames(1); }

// Continues at once if `condition` holds, else checks it once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
    bool await_ready() const { return Condition(); }
    void await_suspend(Task::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
