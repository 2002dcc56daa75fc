#pragma once
// Base of everything in a scene that can be destroyed, and the weak handles that refer to it.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every handle to it; the object clears it when it goes away.
struct ObjectLife {
  Object* object = nullptr;
};

// A weak reference. Unset (never assigned) and destroyed (assigned, then its object went away)
// are told apart; a handle never dangles.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: lets `h = nullptr` clear a handle
  Handle(T* object);         // NOLINT: implicit like the engine's references
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : life_(other.life_) {}  // NOLINT

  T* Get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsSet() const { return life_ != nullptr; }
  bool IsDestroyed() const { return life_ && !life_->object; }
  void Reset() { life_.reset(); }
  // A handle to `o` if it is a T, else an unset handle.
  static Handle FromObject(Object* o) { return Handle(dynamic_cast<T*>(o)); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  template <class U>
  friend class Handle;
  std::shared_ptr<ObjectLife> life_;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Creation order, unique in the run; also decides order among equals.
  std::uint64_t GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  // True once the object has been torn down; its memory lives until the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

  std::string name;

 protected:
  friend class Engine;
  // Handles read as destroyed from here on, though the memory stays until the frame ends.
  void MarkDestroyed() {
    destroyed_ = true;
    life_->object = nullptr;
  }

 private:
  std::uint64_t instanceId_;
  std::shared_ptr<ObjectLife> life_;
  bool destroyed_ = false;
  double destroyAt_ = -1.0;  // scaled time of a pending destroy; the earliest request wins
};

template <class T>
Handle<T>::Handle(T* object) {
  if (object) life_ = static_cast<const Object*>(object)->Life();
}


// True for a handle that is unset or destroyed, like the engine's null test.
template <class T>
bool IsNull(const Handle<T>& h) {
  return h.Get() == nullptr;
}

}  // namespace engine
