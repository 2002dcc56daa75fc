#pragma once
// The stand-ins' task system: one background thread that runs continuations in the order they
// were posted, where the real SDKs run theirs on a worker (dependency repair, fetch completion).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sdk {

class TaskWorker final {
 public:
  TaskWorker();
  // Runs what is queued, then stops.
  ~TaskWorker();
  TaskWorker(const TaskWorker&) = delete;
  TaskWorker& operator=(const TaskWorker&) = delete;

  // Any thread. A task that throws is logged; the next one still runs.
  void Post(std::function<void()> task);
  // Blocks until everything posted so far has run (tests). Not from a task.
  void WaitIdle();
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

  static TaskWorker& Shared();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace sdk
