#pragma once
// An event of an outside SDK that game code subscribes to, as the real SDKs expose theirs.
// Invoke calls a copy of the listener list, so a listener may unsubscribe (or subscribe another)
// while it runs. Thread-safe; the listeners run on the invoking thread.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class SdkEvent final {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    if (!listener) return 0;
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    listeners_.clear();
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return listeners_.size();
  }
  void Invoke(Args... args) const {
    std::vector<std::pair<int, Listener>> copy;
    {
      std::lock_guard lock(mutex_);
      copy = listeners_;
    }
    for (const auto& entry : copy) entry.second(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace sdk
