#pragma once
// Combines hash codes in 32-bit signed arithmetic that wraps: HashCode::Of(a).And(b).And(c).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

class HashCode final {
 public:
  // The item's hash: an integer's is itself (64-bit ones fold their halves), an empty item's 0.
  template <class T>
  static std::int32_t HashOf(const T& item) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
      return 0;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      if constexpr (sizeof(T) <= 4) {
        return static_cast<std::int32_t>(item);
      } else {
        const auto bits = static_cast<std::uint64_t>(item);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
      }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      // Texts hash by their characters; a null C string is an empty item.
      if constexpr (std::is_pointer_v<T>) {
        if (!item) return 0;
      }
      return Fold(std::hash<std::string_view>{}(std::string_view(item)));
    } else if constexpr (std::is_pointer_v<T>) {
      return item ? Fold(std::hash<T>{}(item)) : 0;
    } else if constexpr (requires { item.has_value(); *item; }) {
      return item.has_value() ? HashOf(*item) : 0;
    } else {
      return Fold(std::hash<T>{}(item));
    }
  }

  template <class T>
  static HashCode Of(const T& item) {
    return HashCode(HashOf(item));
  }
  template <class T>
  HashCode And(const T& item) const {
    return HashCode(CombineHashCodes(value, HashOf(item)));
  }

  // (h1 x 33) XOR h2.
  static std::int32_t CombineHashCodes(std::int32_t h1, std::int32_t h2) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(h1) * 33u) ^ static_cast<std::uint32_t>(h2));
  }

  operator int() const { return value; }  // NOLINT: converts like the value it carries

  std::int32_t value = 0;

 private:
  explicit HashCode(std::int32_t v) : value(v) {}
  static std::int32_t Fold(std::size_t h) {
    const auto bits = static_cast<std::uint64_t>(h);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
  }
};
