#pragma once
// Work handed to the main thread from anywhere (web replies, SDK callbacks); the engine drains it
// at the start of each frame.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher final {
public:
  // Any thread. Runs at the next RunPending.
  void Enqueue(std::function<void()> action);
  // Any thread. Due at the last realNow that RunPending saw (0 before the first) plus the delay,
  // in real time, so it also runs while the game is paused.
  void EnqueueDelayed(std::function<void()> action, double delaySeconds);
  // Main thread, once per frame: runs everything due, by due time then enqueue order. Actions
  // enqueued meanwhile wait for the next call; one that throws is logged and the rest still run.
  void RunPending(double realNow);
  // Drops everything pending and forgets the last realNow, so a restarted clock starts clean.
  void Clear();
  std::size_t PendingCount() const;

  static MainThreadDispatcher& Instance();

private:
  struct Pending final {
    double due = 0.0;
    uint64_t order = 0;
    bool immediate = false;  // due whatever realNow says, even if the clock went back
    std::function<void()> action;
  };

  void Push(std::function<void()> action, double due, bool immediate);

  mutable std::mutex mutex;
  std::vector<Pending> pending;
  uint64_t nextOrder = 0;
  // Written by the main thread only; read by enqueuing threads without taking the lock.
  std::atomic<double> lastRealNow{0.0};
};

}  // namespace engine
