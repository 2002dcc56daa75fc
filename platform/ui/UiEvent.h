#pragma once
// Events of the interface controls (a button's click, a slider's change) with listeners added by
// code and calls set up in data. A call in data names a target (an object or one of its
// components) and a method registered by name, with an optional fixed argument:
//
//   "onClick": [{"target": {"ref": "Canvas/Panel", "component": "ElementRewardSpin"}, "method": "NoThanks"},
//               {"target": {"ref": "Canvas/Panel"}, "method": "SetActive", "argument": false}]
//
// Without an "argument" a call of a one-argument event gets the event's value (a slider's value).
// Methods are registered once per component type:
//   EventMethods::Register<ElementRewardSpin>("NoThanks", &ElementRewardSpin::NoThanks);
// GameObject.SetActive(bool) and Component.SetEnabled(bool) are known without registering.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {

class EventMethods final {
 public:
  // Calls the method on `target` with the argument (null when there is none). False after
  // logging when the argument doesn't fit.
  using Call = std::function<bool(Object& target, const nlohmann::json& argument)>;

  template <class T>
  static void Register(std::string_view method, void (T::*fn)()) {
    Add(std::string(method), IsA<T>(), [fn](Object& o, const nlohmann::json&) {
      (static_cast<T&>(dynamic_cast<T&>(o)).*fn)();
      return true;
    });
  }
  template <class T, class A>
  static void Register(std::string_view method, void (T::*fn)(A)) {
    using V = std::remove_cvref_t<A>;
    Add(std::string(method), IsA<T>(), [fn, method = std::string(method)](Object& o, const nlohmann::json& arg) {
      V value{};
      try {
        value = arg.get<V>();
      } catch (const std::exception&) {
        Debug::LogError(fmt::format("event call {}: argument {} does not fit", method, arg.dump()));
        return false;
      }
      (dynamic_cast<T&>(o).*fn)(value);
      return true;
    });
  }
  // Any callable on a T: fn(T&, const json& argument).
  template <class T>
  static void RegisterCall(std::string_view method, std::function<void(T&, const nlohmann::json&)> fn) {
    Add(std::string(method), IsA<T>(), [fn = std::move(fn)](Object& o, const nlohmann::json& arg) {
      fn(dynamic_cast<T&>(o), arg);
      return true;
    });
  }

  // The first registration of that name that fits the target's type, or nullptr.
  static const Call* Find(Object& target, std::string_view method);

 private:
  using Test = std::function<bool(Object&)>;
  template <class T>
  static Test IsA() {
    return [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; };
  }
  static void Add(std::string method, Test test, Call call);
};

// One call set up in data.
struct PersistentCall {
  Handle<Object> target;
  std::string method;
  nlohmann::json argument;  // null: the event's own value, if it has one
};

namespace uievent {
// Runs a call; logs (and skips) a missing target or method.
void InvokePersistent(const PersistentCall& call, const nlohmann::json& dynamicArgument);

template <class T>
nlohmann::json ToJson(const T& v) {
  if constexpr (std::is_same_v<T, Vector2>) {
    return nlohmann::json::array({v.x, v.y});
  } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string>) {
    return v;
  } else {
    return nullptr;
  }
}
}  // namespace uievent

template <class... Args>
class UiEvent final {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  // Removes every listener added by code; the calls set up in data stay.
  void RemoveAllListeners() { listeners_.clear(); }
  // Removes the calls set up in data as well.
  void Clear() {
    listeners_.clear();
    persistentCalls.clear();
  }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
  int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }

  // Data calls first, then code listeners in the order they were added. A listener added or
  // removed during the call takes effect next time.
  void Invoke(Args... args) const {
    nlohmann::json dynamic;
    if constexpr (sizeof...(Args) == 1) dynamic = uievent::ToJson(args...);
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& c : calls) uievent::InvokePersistent(c, dynamic);
    const auto listeners = listeners_;
    for (const auto& l : listeners) l.second(args...);
  }

  std::vector<PersistentCall> persistentCalls;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

namespace uievent {
bool ReadCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls, LoadContext& ctx);
nlohmann::json WriteCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);
}  // namespace uievent

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
  static bool Read(const nlohmann::json& j, UiEvent<Args...>& value, LoadContext& ctx) {
    return uievent::ReadCalls(j, value.persistentCalls, ctx);
  }
  static nlohmann::json Write(const UiEvent<Args...>& value, WriteContext& ctx) {
    return uievent::WriteCalls(value.persistentCalls, ctx);
  }
};

}  // namespace engine
