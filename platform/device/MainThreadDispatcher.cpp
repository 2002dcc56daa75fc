/*
 * Queues actions from any thread under a mutex and runs the due ones on the thread that calls
 * RunPending. Each entry carries a due time and a running number, which together fix the order of
 * a batch. The last realNow is kept in an atomic and is the base from which enqueuing threads
 * compute due times.
 */
#include "platform/device/MainThreadDispatcher.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) return;
  Push(std::move(action), lastRealNow.load(std::memory_order_relaxed), true);
}

void MainThreadDispatcher::EnqueueDelayed(std::function<void()> action, double delaySeconds) {
  if (!action) return;
  if (std::isnan(delaySeconds)) {
    Debug::LogWarning("MainThreadDispatcher: delay is not a number, running at the next frame");
    delaySeconds = 0.0;
  }
  // With a last realNow of 10, a delay of 0.5 is due at 10.5. A negative delay is already due and
  // sorts ahead of later due times.
  Push(std::move(action), lastRealNow.load(std::memory_order_relaxed) + delaySeconds, false);
}

void MainThreadDispatcher::Push(std::function<void()> action, double due, bool immediate) {
  std::lock_guard lock(mutex);
  pending.push_back(Pending{due, nextOrder++, immediate, std::move(action)});
}

void MainThreadDispatcher::RunPending(double realNow) {
  lastRealNow.store(realNow, std::memory_order_relaxed);
  std::vector<Pending> batch;
  {
    std::lock_guard lock(mutex);
    // Entries that must wait move to the front in their old order; the due ones gather at the
    // tail, to be moved out and erased.
    auto notDue = std::stable_partition(pending.begin(), pending.end(),
                                        [realNow](const Pending& p) { return !(p.immediate || realNow >= p.due); });
    batch.assign(std::make_move_iterator(notDue), std::make_move_iterator(pending.end()));
    pending.erase(notDue, pending.end());
  }
  std::sort(batch.begin(), batch.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // Runs without the lock, so an action can enqueue more work without deadlock.
  for (Pending& p : batch) {
    try {
      p.action();
    } catch (const std::exception& e) {
      Debug::LogError("MainThreadDispatcher: an action threw: {}", e.what());
    } catch (...) {
      Debug::LogError("MainThreadDispatcher: an action threw a non-standard exception");
    }
  }
}

void MainThreadDispatcher::Clear() {
  std::vector<Pending> dropped;  // destroyed after the unlock: captures may enqueue or log
  {
    std::lock_guard lock(mutex);
    dropped.swap(pending);
  }
  lastRealNow.store(0.0, std::memory_order_relaxed);
}

std::size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard lock(mutex);
  return pending.size();
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  static MainThreadDispatcher instance;
  return instance;
}

}  // namespace engine
