/*
 * Implements the non-template helpers for parsing, arithmetic, query strings and random numbers.
 * Parsing trims blanks first and accepts a number only if it uses up the remaining text. Integer
 * results that could leave the int range are either capped or wrapped, depending on the helper.
 */
#include "core/Algorithm.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <regex>

namespace ZelvorUtils {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Clamping comes before the cast because converting an out-of-range double to int is undefined.
int ToInt32(double v) { return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))); }

}  // namespace

bool Algorithm::HasContent(std::string_view source) { return !Trim(source).empty(); }

int Algorithm::ToInt(std::string_view str) {
  std::string_view s = Trim(str);
  // std::from_chars does not accept a leading plus sign, so it is removed here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end check rejects "12abc", where parsing stops after 12; ec also reports values too large
  // for int.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
    throw std::invalid_argument("not an integer: '" + std::string(str) + "'");
  }
  return value;
}

float Algorithm::ToFloat(std::string_view str) {
  std::string_view s = Trim(str);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
    throw std::invalid_argument("not a number: '" + std::string(str) + "'");
  }
  return value;
}

// An empty source gives true, since no character fails the test.
bool Algorithm::OnlyCharactersIn(std::string_view source, std::string_view allowedChars) {
  return std::all_of(source.begin(), source.end(),
                     [allowedChars](char c) { return allowedChars.find(c) != std::string_view::npos; });
}

int Algorithm::Difference(int source, int target) {
  // The 64-bit subtraction cannot overflow. For INT_MIN and 1 the distance is 2147483649, which is
  // capped to INT_MAX.
  const std::int64_t d = static_cast<std::int64_t>(source) - target;
  return static_cast<int>(std::min<std::int64_t>(d < 0 ? -d : d, INT_MAX));
}

int Algorithm::Multiply(int a, int b) {
  // Signed overflow is undefined, so the product is formed unsigned: 50000 * 50000 returns
  // -1794967296.
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

int Algorithm::Plus(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }

float Algorithm::Sqrt(float source) { return static_cast<float>(std::sqrt(static_cast<double>(source))); }

float Algorithm::Pow(float source, float power) {
  return static_cast<float>(std::pow(static_cast<double>(source), static_cast<double>(power)));
}

int Algorithm::Round(float source) { return ToInt32(std::nearbyint(static_cast<double>(source))); }

// Rounds towards minus infinity, so -1.5 gives -2.
int Algorithm::FloorToInt(float source) { return ToInt32(std::floor(static_cast<double>(source))); }

std::map<std::string, std::string> Algorithm::ParseQueryString(std::string_view uri) {
  // A value needs at least one character, so "?a=&b=2" yields only b. The static pattern is built
  // once, on the first call.
  static const std::regex pattern(R"([?&](\w[\w.]*)=([^?&]+))");
  // Only the path and query take part: no scheme, host or fragment.
  std::string_view rest = uri;
  if (std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
    rest.remove_prefix(scheme + 3);
    // Skips the host; an address with neither a path nor a query after it leaves nothing to
    // search.
    const std::size_t path = rest.find_first_of("/?");
    rest = path == std::string_view::npos ? std::string_view{} : rest.substr(path);
  }
  if (std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);

  std::map<std::string, std::string> out;
  const std::string text(rest);
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    // emplace leaves the first value in place and reports false for a repeated name.
    if (!out.emplace((*it)[1].str(), (*it)[2].str()).second) {
      throw std::invalid_argument("ParseQueryString: repeated name '" + (*it)[1].str() + "'");
    }
  }
  return out;
}

// Returns a reference, so every draw, including those of Shuffle, advances the same sequence.
std::mt19937& Algorithm::Randomizer() {
  static std::mt19937 generator(
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace ZelvorUtils
