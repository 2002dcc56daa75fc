/*
 * Runs posted tasks one at a time on its own thread, first in, first out. Post fills the queue and
 * wakes Run; the destructor sets the stop flag, and Run leaves only once the queue is empty.
 */
#include "platform/sdk/TaskWorker.h"

#include <exception>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"

namespace sdk {

TaskWorker::TaskWorker() {
  engine::MainThreadDispatcher::Instance();  // tasks hand work to it, so it must outlive this
  thread_ = std::thread([this] { Run(); });
}

TaskWorker::~TaskWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void TaskWorker::Post(std::function<void()> task) {
  if (!task) return;
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void TaskWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

void TaskWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;  // stopping, nothing left
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    // Set under the same lock as the pop, so WaitIdle cannot see an empty queue while the task has
    // yet to run.
    running_ = true;
    lock.unlock();
    try {
      task();
    } catch (const std::exception& e) {
      engine::Debug::LogError("a background task failed: {}", e.what());
    } catch (...) {
      engine::Debug::LogError("a background task failed");
    }
    // Destroys what the task captured outside the lock and before the worker counts as idle, so
    // those destructors may call Post.
    task = nullptr;
    lock.lock();
    running_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

TaskWorker& TaskWorker::Shared() {
  static TaskWorker worker;
  return worker;
}

}  // namespace sdk
