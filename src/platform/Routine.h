#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, Frame, Condition };
  Kind kind = Kind::None;
  double seconds = 0;               // Seconds: game time to wait
  std::function<bool()> condition;  // Condition: resumes once it is true
};

// A routine on the main loop: a coroutine that waits with
//   co_await WaitSeconds{s};   // s seconds of game time
//   co_await NextFrame{};      // until the next frame
//   co_await WaitUntil{pred};  // until pred() holds, tested once a frame
// and is started with Component::StartRoutine. An exception that leaves the
// routine ends it: the scheduler reports it through the engine's log.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr failure;
    std::string name;  // empty unless given with Named

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // The same routine, named in diagnostics:
  //   StartRoutine(FadeRoutine(time).Named("FadeTo"));
  Routine Named(std::string name) && {
    if (handle_) handle_.promise().name = std::move(name);
    return std::move(*this);
  }

  // Gives up ownership of the coroutine to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
template <class Wait>
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds {
  double seconds;
  auto operator co_await() const {
    return detail::WaitAwaiter<WaitSeconds>{{RoutineWait::Kind::Seconds, seconds, {}}};
  }
};

struct NextFrame {
  auto operator co_await() const {
    return detail::WaitAwaiter<NextFrame>{{RoutineWait::Kind::Frame, 0, {}}};
  }
};

struct WaitUntil {
  std::function<bool()> condition;
  auto operator co_await() const {
    return detail::WaitAwaiter<WaitUntil>{{RoutineWait::Kind::Condition, 0, condition}};
  }
};

}  // namespace engine
