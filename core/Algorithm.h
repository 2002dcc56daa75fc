#pragma once
// General text, number and collection helpers. Nothing in the game calls them; they are kept for
// tools and tests. "An error to the caller" means an exception the caller may catch.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"

namespace ZelvorUtils {

namespace algorithmdetail {
template <class T>
inline constexpr bool IsTuple = false;
template <class... Ts>
inline constexpr bool IsTuple<std::tuple<Ts...>> = true;
}  // namespace algorithmdetail

class Algorithm final {
 public:
  Algorithm() = delete;

  // --- texts and numbers ---

  // False for an empty or all-blank text, or a null C string.
  static bool HasContent(std::string_view source);
  static bool HasContent(const char* source) { return source && HasContent(std::string_view(source)); }
  static bool IsEmpty(std::string_view source) { return !HasContent(source); }
  static bool IsEmpty(const char* source) { return !HasContent(source); }
  // Throw std::invalid_argument for text that is not a number (blanks around it are allowed).
  static int ToInt(std::string_view str);
  static float ToFloat(std::string_view str);
  static bool OnlyCharactersIn(std::string_view source, std::string_view allowedChars);
  static int Difference(int source, int target);
  static int Multiply(int a, int b);  // wraps like 32-bit arithmetic
  static float Multiply(float a, float b) { return a * b; }
  static int Plus(int a, int b);  // wraps like 32-bit arithmetic
  static float Plus(float a, float b) { return a + b; }
  static float Sqrt(float source);
  static float Pow(float source, float power);
  // Halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  static int Round(float source);
  static int FloorToInt(float source);
  // Every [?&]name=value of the address's path and query, values as they are. A repeated name
  // throws std::invalid_argument.
  static std::map<std::string, std::string> ParseQueryString(std::string_view uri);

  // --- generic ---

  template <class T>
  static const T& ClampTo(const T& source, const T& minValue, const T& maxValue) {
    if (source < minValue) return minValue;
    if (!(maxValue < source)) return source;
    return maxValue;
  }

  template <class T, class Converter>
  static auto ConvertBy(T&& source, Converter&& converter) {
    return std::forward<Converter>(converter)(std::forward<T>(source));
  }

  template <class... Items>
  static std::tuple<Items...> MakeTuple(Items... items) {
    return std::tuple<Items...>(std::move(items)...);
  }
  // The first argument becomes the last element: MakeTupleAppend(3, 1, 2) is (1, 2, 3).
  template <class T2, class T1>
  static std::tuple<T1, T2> MakeTupleAppend(T2 item2, T1 item1) {
    return {std::move(item1), std::move(item2)};
  }
  template <class T3, class T1, class T2>
  static std::tuple<T1, T2, T3> MakeTupleAppend(T3 item3, T1 item1, T2 item2) {
    return {std::move(item1), std::move(item2), std::move(item3)};
  }

  // An action (no result) is called and the argument returned; a function's result is returned.
  // A tuple goes to a callable of its items when the callable takes them.
  template <class T, class F>
  static decltype(auto) PassTo(T&& argument, F&& f) {
    if constexpr (algorithmdetail::IsTuple<std::remove_cvref_t<T>> && !std::is_invocable_v<F, T>) {
      if constexpr (std::is_void_v<decltype(std::apply(std::forward<F>(f), argument))>) {
        std::apply(std::forward<F>(f), argument);
        return std::remove_cvref_t<T>(std::forward<T>(argument));
      } else {
        return std::apply(std::forward<F>(f), std::forward<T>(argument));
      }
    } else if constexpr (std::is_void_v<std::invoke_result_t<F, T&>>) {
      std::forward<F>(f)(argument);
      return std::remove_cvref_t<T>(std::forward<T>(argument));
    } else {
      return std::forward<F>(f)(std::forward<T>(argument));
    }
  }

  // selector(0) ... selector(count - 1); the elements themselves are not looked at.
  template <class Sequence, class Selector>
  static auto SelectByIndex(const Sequence& source, Selector&& selector) {
    using R = std::invoke_result_t<Selector, int>;
    std::vector<R> out;
    const int count = static_cast<int>(std::size(source));
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(selector(i));
    return out;
  }

  template <class T>
  static std::optional<T> NullIf(const T& source, bool condition) {
    return condition ? std::nullopt : std::optional<T>(source);
  }
  template <class T, class Predicate>
    requires std::is_invocable_r_v<bool, Predicate, const T&>
  static std::optional<T> NullIf(const T& source, Predicate&& predicate) {
    return std::forward<Predicate>(predicate)(source) ? std::nullopt : std::optional<T>(source);
  }

  template <class TC, class S, class Action>
  static void ProceedIfMatchType(S* source, Action&& action) {
    if (auto* matched = dynamic_cast<TC*>(source)) std::forward<Action>(action)(matched);
  }

  template <class Map, class Key, class Value, class Action>
  static Map& Replace(Map& dictionary, const Key& key, Value&& value, Action&& actionForExistingValue) {
    if (auto it = dictionary.find(key); it != dictionary.end()) actionForExistingValue(it->second);
    dictionary[key] = std::forward<Value>(value);
    return dictionary;
  }
  template <class Map, class Key, class Value>
  static Map& Replace(Map& dictionary, const Key& key, Value&& value) {
    dictionary[key] = std::forward<Value>(value);
    return dictionary;
  }

  // Adds generator(i) for i from the current count up to size - 1 to the collection itself.
  template <class T, class Generator>
  static std::vector<T>& FillToSize(std::vector<T>& collection, int size, Generator&& generator) {
    for (int i = static_cast<int>(collection.size()); i < size; ++i) collection.push_back(generator(i));
    return collection;
  }
  // The sequence followed by generator(i) up to size - 1; a size below the count throws
  // std::invalid_argument.
  template <class T, class Generator>
  static std::vector<T> FillToSize(std::span<const T> sequence, int size, Generator&& generator) {
    if (size < static_cast<int>(sequence.size())) throw std::invalid_argument("FillToSize: size below the count");
    std::vector<T> out(sequence.begin(), sequence.end());
    for (int i = static_cast<int>(sequence.size()); i < size; ++i) out.push_back(generator(i));
    return out;
  }

  template <class Map, class Selector>
  static auto ValueSelect(const Map& dictionary, Selector&& valueSelector) {
    using K = typename Map::key_type;
    using R = std::invoke_result_t<Selector, const typename Map::mapped_type&>;
    std::vector<std::pair<K, R>> out;
    for (const auto& [k, v] : dictionary) out.emplace_back(k, valueSelector(v));
    return out;
  }

  // A repeated key throws std::invalid_argument.
  template <class K, class V>
  static std::map<K, V> ToDictionary(const std::vector<std::pair<K, V>>& pairs) {
    std::map<K, V> out;
    for (const auto& [k, v] : pairs) {
      if (!out.emplace(k, v).second) throw std::invalid_argument("ToDictionary: repeated key");
    }
    return out;
  }

  // The caller passes i >= 0 and a non-empty sequence.
  template <class T>
  static const T& LoopingElementAt(const std::vector<T>& sequence, int i) {
    return sequence[static_cast<std::size_t>(i) % sequence.size()];
  }

  template <class Sequence, class Predicate>
  static std::vector<int> IndicesWhere(const Sequence& sequence, Predicate&& predicate) {
    std::vector<int> out;
    int i = 0;
    for (const auto& item : sequence) {
      if (predicate(item)) out.push_back(i);
      ++i;
    }
    return out;
  }

  template <class T>
  static std::vector<T> Exclude(const std::vector<T>& sequence, const T& element) {
    std::vector<T> out;
    for (const T& item : sequence) {
      if (!(item == element)) out.push_back(item);
    }
    return out;
  }

  // A new order for every call, by a random key per element.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& sequence) {
    std::vector<std::pair<std::uint32_t, std::size_t>> keys;
    keys.reserve(sequence.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) keys.emplace_back(Randomizer()(), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(sequence.size());
    for (const auto& [key, index] : keys) out.push_back(sequence[index]);
    return out;
  }

  // Every value of an enum with engine::EnumNames, in ascending numeric order.
  template <class E>
    requires std::is_enum_v<E> && requires { engine::EnumNames<E>::Table(); }
  static std::vector<E> ValuesOf() {
    std::vector<E> out;
    for (const auto& [name, value] : engine::EnumNames<E>::Table()) out.push_back(value);
    std::stable_sort(out.begin(), out.end(), [](E a, E b) {
      return static_cast<std::underlying_type_t<E>>(a) < static_cast<std::underlying_type_t<E>>(b);
    });
    return out;
  }

  // One generator for the process, seeded from the clock.
  static std::mt19937& Randomizer();
};

}  // namespace ZelvorUtils
