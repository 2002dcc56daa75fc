#pragma once
// Waiting routines as C++20 coroutines. A routine is started on a component and belongs to it:
// it is dropped when that component's object is deactivated or destroyed.
//
// Write routines as member functions or free functions returning Coroutine. Never write a
// capturing lambda as a coroutine and never build a capturing lambda inside a co_await
// expression: g++ 12 miscompiles both.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : std::uint8_t {
  None,        // running, or ready to resume at once
  NextFrame,   // resumes in the next frame's routine pass, also at time scale 0
  Scaled,      // scaled seconds
  Realtime,    // unscaled real seconds
  EndOfFrame,  // after drawing, this frame
  FixedStep,   // after the next physics step
  Until,       // condition polled once a frame
  Routine,     // another routine's end
};

struct WaitState {
  WaitKind kind = WaitKind::None;
  double duration = 0.0;     // seconds to wait
  double elapsed = 0.0;      // seconds counted so far
  std::uint64_t setFrame = 0;  // the frame in which the wait began; counting starts in the next one
  std::function<bool()> condition;
  std::uint64_t routineId = 0;
};

class Coroutine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    std::uint64_t routineId = 0;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(HandleType h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  // A routine that was built and never started never runs; its frame just goes.
  ~Coroutine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  HandleType Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine inside another one starts it on the same owner and waits for its end.
  struct Awaiter {
    HandleType child;
    std::uint64_t childId = 0;
    bool await_ready();
    void await_suspend(HandleType parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{Release()}; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  HandleType handle_;
};

// What StartCoroutine returns; StopCoroutine takes it. Awaitable: waits for that routine's end.
struct CoroutineHandle {
  std::uint64_t id = 0;
  bool Valid() const { return id != 0; }
  bool await_ready() const;
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

namespace detail {
std::uint64_t CurrentFrame();
inline void SetWait(Coroutine::HandleType h, WaitKind kind, double duration = 0.0) {
  WaitState& w = h.promise().wait;
  w.kind = kind;
  w.duration = duration;
  w.elapsed = 0.0;
  w.setFrame = CurrentFrame();
  w.condition = nullptr;
  w.routineId = 0;
}
}  // namespace detail

// Scaled seconds: ends in the first frame in which the scaled time counted since the wait began
// reaches the delay; 0 or less ends at the next frame; frozen while the time scale is 0.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const { detail::SetWait(h, WaitKind::Scaled, seconds); }
  void await_resume() const noexcept {}
};

// Real seconds, unaffected by the time scale.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const { detail::SetWait(h, WaitKind::Realtime, seconds); }
  void await_resume() const noexcept {}
};

// One frame; passes at time scale 0 too.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const { detail::SetWait(h, WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const { detail::SetWait(h, WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const { detail::SetWait(h, WaitKind::FixedStep); }
  void await_resume() const noexcept {}
};

// Polled once a frame from the next frame on; resumes in the first frame in which it holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) {
    detail::SetWait(h, WaitKind::Until);
    h.promise().wait.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) {
    detail::SetWait(h, WaitKind::Until);
    h.promise().wait.condition = [c = std::move(condition)] { return !c(); };
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
