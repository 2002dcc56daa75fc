#pragma once
// Base of a plain object made once, on first use of Instance, under a lock; it lives for the
// process.
//
//   class ServerAnalytics final : public SingletonObject<ServerAnalytics> { ... };
#include <memory>
#include <mutex>

#include "core/SingletonRegistry.h"

template <class T>
class SingletonObject {
 public:
  virtual ~SingletonObject() = default;
  SingletonObject(const SingletonObject&) = delete;
  SingletonObject& operator=(const SingletonObject&) = delete;

  static T& Instance() {
    static const bool registered = (SingletonRegistry::AddReset(&ResetStatics), true);
    (void)registered;
    std::lock_guard guard(_lock);
    if (!_instance) {
      _instance = std::make_unique<T>();
      static_cast<SingletonObject&>(*_instance).OnCreated();
    }
    return *_instance;
  }

  // Drops the instance, as a fresh process has none.
  static void ResetStatics() {
    std::lock_guard guard(_lock);
    _instance.reset();
  }

 protected:
  SingletonObject() = default;
  virtual void OnCreated() {}

 private:
  static inline std::unique_ptr<T> _instance;
  static inline std::recursive_mutex _lock;
};
