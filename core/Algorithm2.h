#pragma once
// Null-if for references: an empty pointer when the condition holds.
#include <utility>

namespace ZelvorUtils {

class Algorithm2 final {
 public:
  Algorithm2() = delete;

  template <class T>
  static T* NullIf(T* source, bool condition) {
    return condition ? nullptr : source;
  }
  template <class T, class Predicate>
  static T* NullIf(T* source, Predicate&& predicate) {
    return std::forward<Predicate>(predicate)(source) ? nullptr : source;
  }
};

}  // namespace ZelvorUtils
