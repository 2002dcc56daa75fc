/*
 * Answers configuration reads from the remote service once it is ready, and from a built-in table
 * of defaults until then. Start-up copies the table to the service, raises a flag and begins a
 * fetch; reads check that flag and isFirebaseInitialized each time, so they are valid before,
 * during and after start-up. A value that cannot be read as the wanted type falls back to the
 * table, or to the caller's default if one was given. The mutex guards the table, while the flags
 * are atomics that are read without it.
 */
#include "services/RemoteConfigManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>

#include "core/Constants.h"
#include "core/DateTime.h"
#include "core/StringConstants.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Debug.h"
#include "ads/AdsNetworksConfig.h"

using engine::Debug;

namespace {

// The mutex covers only `table`. It is not recursive, so code holding it must not call Row,
// defaults or another function here that locks.
struct State {
  std::mutex mutex;
  RemoteConfigManager::DefaultsTable table;
  // The service answers reads only once it holds the table: the start-up sets the ready flag just
  // before the hand-over, and a read in between would get the service's blank values.
  std::atomic<bool> defaultsHandedOver{false};
  // Lets one start-up through until ResetStatics clears it.
  std::atomic<bool> initializeCalled{false};
};

State& S() {
  // Built on first use, so a read made during static initialisation in another source file still
  // finds a constructed state.
  static State state;
  return state;
}

RemoteConfigManager::DefaultsTable BuildTable() {
  using std::int32_t;
  using std::int64_t;
  using std::string;
  // The explicit types pick the variant alternative that LocalRead later tests for. Storing a row
  // as another kind makes its typed read log a warning and go through text conversion. The app
  // version is read each time the table is built.
  return {
      {string(StringConstants::RC_NETWORK_CONFIG), AdsNetworksConfig{}.ToJson()},
      {string(StringConstants::RC_CHECK_INTERNET_CONNECT), true},
      {string(StringConstants::RC_ENABLE_SERVER_ANALYTICS), false},
      {string(StringConstants::RC_ENABLE_SPLASH_ADS), true},
      {string(Constants::LEVEL_DURATION), int32_t{360}},
      {string(Constants::VERSION_APP), engine::DeviceInfo::Version()},
      {string(Constants::SELECTED_CHARACTER), string("Brumo")},
      {string(Constants::TIMER_FREE_GIFT), int32_t{6}},
      {string(Constants::EVENT_XMAS), true},
      {string(Constants::TIMER_STARTER_PACK), int32_t{6}},
      {string(Constants::POPUP_STARTERPACK_LOSE_DIE_NUMBER), int32_t{30}},
      {string(Constants::POPUP_STARTERPACK_WIN_LEVEL_NUMBER), int32_t{20}},
      {string(Constants::POPUP_STARTERPACK_WIN_APPEAR), true},
      {string(Constants::POPUP_STARTERPACK_LOSE_APPEAR), true},
      {string(Constants::POPUP_VIP_FRIST_LEVEL), int32_t{20}},
      {string(Constants::POPUP_VIP_APPEAR), true},
      {string(Constants::FIRST_INTERSTITIAL_LEVEL), int32_t{1}},
      {string(Constants::INTERSTITIAL_FREQUENCY_SECONDS), int32_t{30}},
      {string(Constants::SHOOT_PRICE), int32_t{30}},
      {string(Constants::POPUP_VIP_APPEAR_STARTUP), true},
      {string(Constants::POPUP_RATE_FIRST_LEVEL), int32_t{10}},
      {string(Constants::POPUP_RATE_FREQUENCY), int32_t{10}},
      {string(Constants::EVENT_XMAS_END_TIMESTAMP), int32_t{1577923200}},  // 2020-01-02 00:00:00 UTC
      {string(Constants::FREE_LUCKY_SPIN_INTERVAL_SECONDS), int64_t{43200}},
      {string(Constants::END_EVENT), string("2021-01-11 23:55:05")},
      {string(Constants::ENABLE_EVENT), true},
      {string(Constants::TOTAL_REWARD_BUY_EVENT_PACK), int32_t{7}},
      {string(Constants::TOTAL_REWARD_BUY_EVENT_PACK_AFTER), int32_t{8}},
      {string(Constants::START_EVENT), string("2020-12-10 23:55:05")},
      {string(Constants::ENABLE_INTER_TESTING), true},
      {string(Constants::TIMER_START_SHOW_INTER), int32_t{15}},
      {string(Constants::STAR_COLLECTED_UNLOCK_MAP), string("30,60,150,210,270,330,390")},
      {string(Constants::CONTROL_INTER_IN_GAME), string("true, odd")},
      {string(Constants::ENABLE_GET_CONVERSION_DATA), true},
      {string(StringConstants::RC_KPI_PER_USER), 0.01},
      {string(StringConstants::RC_TRACKING_LEVEL), int32_t{10}},
  };
}

// The row, filling the table first when nobody has yet.
std::optional<RemoteConfigManager::DefaultValue> Row(std::string_view key) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // An empty table means "not built yet", so a read works even before InitDefaultsDicAwake or
  // after ResetStatics.
  if (s.table.empty()) s.table = BuildTable();
  for (const auto& [k, v] : s.table) {
    // Returned as a copy, because another thread may replace or clear the table as soon as the
    // lock is released.
    if (k == key) return v;
  }
  return std::nullopt;
}

// Both flags are needed: the first says the service is up, the second that it has been given the
// table. Either one false keeps reads local.
bool ServiceAnswers() { return RemoteConfigManager::isFirebaseInitialized.load() && S().defaultsHandedOver.load(); }

// --- texts as the service converts them; nullopt when the text is not of that kind ---

std::optional<std::int64_t> ReadLong(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtoll reports overflow only through errno and does not clear it on success, so an old error
  // would otherwise reject a good number.
  errno = 0;
  const long long whole = std::strtoll(begin, &end, 10);
  if (end != begin && *end == '\0' && errno == 0) return whole;
  end = nullptr;
  // Second try for texts that are not plain integers: "1e3" gives 1000 and "360.9" gives 360, cut
  // toward zero. "12abc" fails both tries because the end pointer must reach the end of the text.
  const double number = std::strtod(begin, &end);
  // The bound stays just under the int64 limit of about 9.22e18, since casting a double outside
  // the range is undefined behaviour.
  if (end != begin && *end == '\0' && std::isfinite(number) && std::fabs(number) < 9.2e18) {
    return static_cast<std::int64_t>(number);
  }
  return std::nullopt;
}

std::optional<double> ReadDouble(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double number = std::strtod(begin, &end);
  // The whole text must be consumed, and "inf" and "nan", which strtod accepts, are refused.
  if (end != begin && *end == '\0' && std::isfinite(number)) return number;
  return std::nullopt;
}

std::optional<bool> ReadBool(std::string text) {
  // Case is ignored, so "TRUE" and "On" both read as true. The unsigned char parameter matters, as
  // tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
    if (text == yes) return true;
  }
  for (const char* no : {"0", "false", "f", "no", "n", "off"}) {
    if (text == no) return false;
  }
  // Other texts, such as "2" or an empty one, are neither true nor false, so the caller falls back
  // instead of treating them as false.
  return std::nullopt;
}

template <class T>
std::optional<T> ReadAs(const std::string& text) {
  if constexpr (std::is_same_v<T, std::int64_t>) {
    return ReadLong(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ReadBool(text);
  } else if constexpr (std::is_same_v<T, double>) {
    return ReadDouble(text);
  } else {
    // Text needs no conversion, so a string read succeeds even when the value is empty.
    return text;
  }
}

template <class T>
constexpr const char* KindName() {
  if constexpr (std::is_same_v<T, std::int64_t>) {
    return "an integer";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "a boolean";
  } else if constexpr (std::is_same_v<T, double>) {
    return "a number";
  } else {
    return "a text";
  }
}

// The table's answer for a read by key alone.
template <class T>
T LocalRead(std::string_view key) {
  const std::optional<RemoteConfigManager::DefaultValue> row = Row(key);
  if (!row) {
    Debug::LogWarning("RemoteConfigManager: no default for \"{}\"", key);
    // An unknown key yields 0, false or an empty text, with the warning as the only sign of a
    // mistyped key.
    return T{};
  }
  if constexpr (std::is_same_v<T, std::int64_t>) {
    // Integer rows come in two widths, and GetLong accepts both: an int32 row of 30 widens to 30
    // without a warning.
    if (const auto* v = std::get_if<std::int32_t>(&*row)) return *v;
    if (const auto* v = std::get_if<std::int64_t>(&*row)) return *v;
  } else {
    if (const auto* v = std::get_if<T>(&*row)) return *v;
  }
  Debug::LogWarning("RemoteConfigManager: the default of \"{}\" is not {}", key, KindName<T>());
  // A row of another kind is converted through its text, as a service value would be; if that
  // fails too, the result is the blank value.
  return ReadAs<T>(sdk::RemoteConfig::DefaultText(*row)).value_or(T{});
}

template <class T>
T ReadByKey(std::string_view key) {
  if (!ServiceAnswers()) return LocalRead<T>(key);
  const sdk::ConfigValue value = sdk::RemoteConfig::GetValue(key);
  // Static means the service has no value of its own for the key, so its blank text must not be
  // taken for a setting.
  if (value.source == sdk::ValueSource::Static) return LocalRead<T>(key);
  if (std::optional<T> read = ReadAs<T>(value.text)) return *read;
  Debug::LogWarning("RemoteConfigManager: the value of \"{}\" is not {}; using the default", key, KindName<T>());
  // A bad remote value costs only a warning: if the text for a whole number is "abc", the row's
  // number is used.
  return LocalRead<T>(key);
}

template <class T>
T ReadWithDefault(std::string_view key, T defaultValue) {
  // The table is not consulted here: before the hand-over, a read with default 5 returns 5 even if
  // the row says 30.
  if (!ServiceAnswers()) return defaultValue;
  const sdk::ConfigValue value = sdk::RemoteConfig::GetValue(key);
  if (value.source == sdk::ValueSource::Static) return defaultValue;
  if (std::optional<T> read = ReadAs<T>(value.text)) return *read;
  Debug::LogWarning("RemoteConfigManager: the value of \"{}\" is not {}; using the default", key, KindName<T>());
  return defaultValue;
}

}  // namespace

void RemoteConfigManager::InitDefaultsDicAwake() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Replaces the whole table under the lock, so a reader sees either the old rows or the new ones,
  // never a mix.
  s.table = BuildTable();
}

void RemoteConfigManager::InitializeRemoteConfig() {
  State& s = S();
  // exchange sets the flag and returns its old value in one step, so of two threads arriving
  // together only one goes on.
  if (s.initializeCalled.exchange(true)) {
    Debug::LogWarning("RemoteConfigManager: the remote configuration was already started");
    return;
  }
  DefaultsTable table;
  {
    std::lock_guard lock(s.mutex);
    if (s.table.empty()) s.table = BuildTable();
    // The service gets a copy, so the lock is released before the calls into it and readers are
    // not held up by them.
    table = s.table;
  }
  sdk::RemoteConfig::SetDefaultsAsync(std::move(table));
  // Must follow SetDefaultsAsync; raised earlier, it would let reads through to a service that has
  // no table yet.
  s.defaultsHandedOver = true;
  // The callback captures nothing and touches only statics, so it does not depend on this call's
  // locals when it runs later.
  sdk::RemoteConfig::FetchAsync(std::chrono::seconds(0), [](sdk::FetchStatus status) {
    // The platform's worker thread: only the activation and the flag.
    sdk::RemoteConfig::ActivateAsync();
    // Set after a failed fetch as well, so it means that the attempt has ended, not that new
    // values arrived.
    firebaseFectchComplete = true;
    Debug::Log("RemoteConfigManager: fetch {} at {}", status == sdk::FetchStatus::Success ? "complete" : "failed",
               engine::DeviceClock::Now().ToString());
  });
}

std::int64_t RemoteConfigManager::GetLong(std::string_view key) { return ReadByKey<std::int64_t>(key); }
bool RemoteConfigManager::GetBool(std::string_view key) { return ReadByKey<bool>(key); }
double RemoteConfigManager::GetDouble(std::string_view key) { return ReadByKey<double>(key); }
std::string RemoteConfigManager::GetString(std::string_view key) { return ReadByKey<std::string>(key); }

// The overloads with a default differ from those above when the key has no service value: they
// return the argument and never look at the table row.
std::int64_t RemoteConfigManager::GetLong(std::string_view key, std::int64_t defaultValue) {
  return ReadWithDefault<std::int64_t>(key, defaultValue);
}
bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) {
  return ReadWithDefault<bool>(key, defaultValue);
}
double RemoteConfigManager::GetDouble(std::string_view key, double defaultValue) {
  return ReadWithDefault<double>(key, defaultValue);
}
std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) {
  return ReadWithDefault<std::string>(key, std::string(defaultValue));
}

bool RemoteConfigManager::EnableEvent() {
  const std::string endText = GetString(Constants::END_EVENT);
  const DateTime now = DateTime::TrustedNow();
  const bool enabled = GetBool(Constants::ENABLE_EVENT);
  // A date without a zone, read as the local clock, like now.
  const std::optional<DateTime> end = DateTime::TryParse(endText);
  if (!end) {
    Debug::LogWarning("RemoteConfigManager: \"end_event\" is not a date and time: \"{}\"", endText);
    // An unreadable end date switches the event off, even when the enable flag is true.
    return false;
  }
  // The comparison is strict: one second before the end the event is on, at the end itself it is
  // off.
  return enabled && (*end - now).TotalSeconds() > 0;
}

RemoteConfigManager::DefaultsTable RemoteConfigManager::defaults() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // A copy of the table as it stands, empty if nothing has filled it; unlike Row, this does not
  // build it.
  return s.table;
}

void RemoteConfigManager::ResetStatics() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Clearing is enough, as the next read or start-up rebuilds the rows. With the flags down as
  // well, reads are local again and InitializeRemoteConfig can run once more.
  s.table.clear();
  s.defaultsHandedOver = false;
  s.initializeCalled = false;
  isFirebaseInitialized = false;
  firebaseFectchComplete = false;
}
