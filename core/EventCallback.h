#pragma once
// A listener of the event dispatcher: a handler bound to its owner. Two callbacks are equal when
// they have the same owner and the same handler, so a listener can take out what it put in.
//
//   EventDispatcherExtension::RegisterListener(this, EventID::WinPlayer,
//                                              EventCallback::Bind(this, &Flag::OnWinPlayer));
//
// The argument is any value or empty (only an int day index is ever passed). A handler whose
// owner is an engine object that has been destroyed is skipped, never called.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "platform/engine/Object.h"

class EventCallback final {
 public:
  // Empty: registers nothing.
  EventCallback() = default;

  // A member handler of `owner` taking the posted argument.
  template <class O, class C>
    requires std::is_base_of_v<C, O>
  static EventCallback Bind(O* owner, void (C::*handler)(const std::any&)) {
    EventCallback cb = Identity(owner, handler);
    if (owner && handler) cb.call_ = [owner, handler](const std::any& param) { (owner->*handler)(param); };
    return cb;
  }
  // A member handler of `owner` that ignores the argument.
  template <class O, class C>
    requires std::is_base_of_v<C, O>
  static EventCallback Bind(O* owner, void (C::*handler)()) {
    EventCallback cb = Identity(owner, handler);
    if (owner && handler) cb.call_ = [owner, handler](const std::any&) { (owner->*handler)(); };
    return cb;
  }
  // A free handler on behalf of `owner`.
  template <class O>
  static EventCallback Bind(O* owner, void (*handler)(const std::any&)) {
    EventCallback cb = Identity(owner, handler);
    if (handler) cb.call_ = handler;
    return cb;
  }
  // A free handler without an owner.
  static EventCallback Bind(void (*handler)(const std::any&)) { return Bind(static_cast<const void*>(nullptr), handler); }

  bool IsEmpty() const { return !call_; }
  explicit operator bool() const { return !IsEmpty(); }
  // The owner is an engine object that is gone.
  bool IsOwnerDestroyed() const { return ownerLife_ && !ownerLife_->object; }

  // Runs the handler unless the callback is empty or its owner is gone; what the handler throws
  // reaches the caller.
  void Invoke(const std::any& param) const {
    if (IsEmpty() || IsOwnerDestroyed()) return;
    call_(param);
  }

  friend bool operator==(const EventCallback& a, const EventCallback& b) {
    return a.owner_ == b.owner_ && a.ownerLife_ == b.ownerLife_ && a.handlerType_ == b.handlerType_ &&
           a.handlerKey_ == b.handlerKey_;
  }

 private:
  struct Probe {
    void Method() {}
  };
  static constexpr std::size_t kKeySize = sizeof(void (Probe::*)());

  template <class O, class H>
  static EventCallback Identity(O* owner, H handler) {
    static_assert(sizeof(H) <= kKeySize, "handler too large to key");
    EventCallback cb;
    cb.owner_ = owner;
    if constexpr (std::is_base_of_v<engine::Object, O>) {
      if (owner) cb.ownerLife_ = static_cast<const engine::Object*>(owner)->Life();
    }
    cb.handlerType_ = std::type_index(typeid(H));
    std::memcpy(cb.handlerKey_.data(), &handler, sizeof(H));
    return cb;
  }

  const void* owner_ = nullptr;
  std::shared_ptr<engine::ObjectLife> ownerLife_;
  std::type_index handlerType_{typeid(void)};
  std::array<unsigned char, kKeySize> handlerKey_{};
  std::function<void(const std::any&)> call_;
};
