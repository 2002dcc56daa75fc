#pragma once
// Which component types are which: every concrete component type gets a small number (its slot)
// the first time one is attached, and each looked-up type keeps a table of the slots that are of
// it. A lookup by type then costs a table read per component instead of a dynamic_cast, and the
// engine's index by slot finds all of a type without visiting the others. Main thread only, as
// the engine is.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class ComponentTypes final {
 public:
  ComponentTypes() = delete;

  // The slot of the component's concrete type, made on first sight.
  static int SlotOf(const Component& c);
  // Slots made so far.
  static int Count();
};

namespace componenttypes {

constexpr std::uint8_t Unknown = 0;
constexpr std::uint8_t Yes = 1;
constexpr std::uint8_t No = 2;

// Per looked-up type: what each slot is, learnt from the first component of that slot seen.
template <class T>
struct Match final {
  static std::vector<std::uint8_t>& Table() {
    static std::vector<std::uint8_t> table;
    return table;
  }
  // The slots known to be of T.
  static std::vector<int>& Slots() {
    static std::vector<int> slots;
    return slots;
  }
};

template <class T>
std::uint8_t Learn(Component* c) {
  const int slot = c->typeSlot();
  std::vector<std::uint8_t>& table = Match<T>::Table();
  if (static_cast<std::size_t>(slot) >= table.size()) table.resize(static_cast<std::size_t>(slot) + 1, Unknown);
  std::uint8_t& known = table[static_cast<std::size_t>(slot)];
  if (known == Unknown) {
    known = dynamic_cast<T*>(c) != nullptr ? Yes : No;
    if (known == Yes) Match<T>::Slots().push_back(slot);
  }
  return known;
}

template <class T>
std::uint8_t Known(int slot) {
  const std::vector<std::uint8_t>& table = Match<T>::Table();
  return static_cast<std::size_t>(slot) < table.size() ? table[static_cast<std::size_t>(slot)] : Unknown;
}

}  // namespace componenttypes

// The component as a T, or nullptr; a dynamic_cast the first time per concrete type only.
template <class T>
T* ComponentAs(Component* c) {
  if (c == nullptr) return nullptr;
  if (c->typeSlot() < 0) return dynamic_cast<T*>(c);  // not attached through an engine
  std::uint8_t known = componenttypes::Known<T>(c->typeSlot());
  if (known == componenttypes::Unknown) known = componenttypes::Learn<T>(c);
  if (known != componenttypes::Yes) return nullptr;
  if constexpr (std::is_base_of_v<Component, T> && requires(Component* p) { static_cast<T*>(p); }) {
    return static_cast<T*>(c);
  } else {
    return dynamic_cast<T*>(c);  // an interface beside Component
  }
}

}  // namespace engine
