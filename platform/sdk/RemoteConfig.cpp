/*
 * Moves configuration values through stages that share one locked State: FetchAsync obtains them
 * from a file, a loopback address or nowhere, Complete stores them as fetched, and ActivateAsync
 * turns them into the active ones. GetValue sees fetched values only after that activation, and
 * falls back to the defaults key by key. All values are kept as text and converted when read
 * through ConfigValue. A generation number taken when a fetch starts lets Complete drop results
 * that arrive after a Reset.
 */
#include "platform/sdk/RemoteConfig.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/StandInJson.h"
#include "platform/sdk/TaskWorker.h"

namespace sdk {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The mutex guards every field but generation, which is atomic because FetchAsync and Complete
// read it without the lock.
struct State {
  std::mutex mutex;
  std::optional<RemoteConfigBehaviour> configured;
  Values defaults;
  std::optional<Values> fetched;  // not yet active
  Values active;
  FetchStatus last = FetchStatus::Failure;
  int fetches = 0;
  std::optional<std::chrono::steady_clock::time_point> lastSuccess;
  std::atomic<std::uint64_t> generation{0};
};

State& S() {
  static State state;
  return state;
}

// A configured behaviour replaces the settings as a whole; its fields are not merged with theirs.
RemoteConfigBehaviour Behaviour() {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (s.configured) return *s.configured;
  }
  return RemoteConfigBehaviour::FromSettings();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The server's values as texts; nullopt when the document is not a JSON object.
std::optional<Values> ParseValues(const std::string& text) {
  // With exceptions turned off, bad JSON gives a discarded value instead of throwing on the
  // worker.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  // Only an object under "entries" is unwrapped; with any other type there, "entries" is read as
  // an ordinary key. The assignment copies the inner object before doc lets go of the old tree.
  if (auto entries = doc.find("entries"); entries != doc.end() && entries->is_object()) doc = *entries;
  Values values;
  for (const auto& [key, value] : doc.items()) {
    // A null leaves the key out, so reads fall back to its in-app default. Other values that are
    // not strings keep their JSON form: 5 becomes "5" and [1,2] becomes "[1,2]".
    if (value.is_null()) continue;
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

bool IsLoopback(const std::string& url) {
  // Each prefix ends in ':' or '/', so a longer host name that merely begins with "localhost" does
  // not match. A bare host without port or slash is refused too, as is https.
  for (const char* prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"}) {
    if (url.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// A result from before a Reset is dropped without calling its continuation. A failure changes only
// the last status: earlier fetched values and the time of the last success stay.
void Complete(std::uint64_t generation, std::optional<Values> values, const std::function<void(FetchStatus)>& continuation) {
  State& s = S();
  if (s.generation.load() != generation) return;
  const FetchStatus status = values ? FetchStatus::Success : FetchStatus::Failure;
  {
    std::lock_guard lock(s.mutex);
    if (values) {
      s.fetched = std::move(values);
      s.lastSuccess = std::chrono::steady_clock::now();
    }
    s.last = status;
  }
  // Called after the lock is released, since a continuation may well call ActivateAsync or
  // GetValue, which take the same non-recursive mutex.
  if (continuation) continuation(status);
}

// Read on the caller's thread: the settings are the main thread's.
std::string Resolved(const std::string& file) {
  std::filesystem::path path(file);
  if (path.is_relative()) {
    // "rc.json" beside a settings file "/a/s.json" becomes "/a/rc.json"; without a settings file
    // the path stays relative to the working directory.
    const std::filesystem::path& settingsFile = engine::Settings::Current().source();
    if (!settingsFile.empty()) path = settingsFile.parent_path() / path;
  }
  return path.string();
}

std::optional<Values> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Debug::LogWarning("remote configuration: {} could not be read", path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<Values> values = ParseValues(text.str());
  if (!values) engine::Debug::LogWarning("remote configuration: {} is not a JSON object", path.string());
  return values;
}

}  // namespace

// Reads whole numbers exactly and falls back to the double for other forms: "42" gives 42, "2.9"
// gives 2 and "1e3" gives 1000, while "12x" gives 0.
std::int64_t ConfigValue::LongValue() const {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a stale value would spoil
  // the test below.
  errno = 0;
  const long long whole = std::strtoll(begin, &end, 10);
  if (end != begin && *end == '\0' && errno == 0) return whole;
  const double number = DoubleValue();
  // The bound lies just under the int64 limit of about 9.22e18, beyond which the cast would be
  // undefined; "9223372036854775808" therefore reads as 0.
  if (std::isfinite(number) && std::fabs(number) < 9.2e18) return static_cast<std::int64_t>(number);
  return 0;
}

bool ConfigValue::BooleanValue() const {
  const std::string t = Lower(text);
  return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

double ConfigValue::DoubleValue() const {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double number = std::strtod(begin, &end);
  // Empty text, trailing characters, "nan", "inf" and overflow such as "1e999" all read as 0.0.
  return end != begin && *end == '\0' && std::isfinite(number) ? number : 0.0;
}

RemoteConfigBehaviour RemoteConfigBehaviour::FromSettings() {
  const nlohmann::json j = StandInSettings("remoteConfig");
  RemoteConfigBehaviour b;
  b.file = standin::Text(j, "remoteConfig", "file", "");
  b.url = standin::Text(j, "remoteConfig", "url", "");
  b.latencySeconds = standin::Seconds(j, "remoteConfig", "latencySeconds", 0.1);
  b.fail = standin::Flag(j, "remoteConfig", "fail", false);
  return b;
}

// Gives defaults the same text form as server values, so that ConfigValue converts both alike:
// true becomes "true", which BooleanValue accepts.
std::string RemoteConfig::DefaultText(const DefaultValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

void RemoteConfig::SetDefaultsAsync(std::vector<std::pair<std::string, DefaultValue>> defaults) {
  Values texts;
  // When a key appears twice in the list, the later value wins.
  for (const auto& [key, value] : defaults) texts[key] = DefaultText(value);
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.defaults = std::move(texts);
}

void RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> continuation) {
  State& s = S();
  const std::uint64_t generation = s.generation.load();
  // Fetched before the lock below, because Behaviour takes the same mutex.
  RemoteConfigBehaviour b = Behaviour();
  if (!b.file.empty()) b.file = Resolved(b.file);
  {
    std::lock_guard lock(s.mutex);
    ++s.fetches;
    // With an expiry of 3600 seconds and a success 600 seconds ago the call succeeds without
    // asking the source again; a zero expiry is never fresh. Such calls still count in FetchCount.
    const bool fresh = cacheExpiration.count() > 0 && s.lastSuccess &&
                       std::chrono::steady_clock::now() - *s.lastSuccess < cacheExpiration;
    if (fresh) {
      s.last = FetchStatus::Success;
      Delivery::OnWorker([continuation] {
        if (continuation) continuation(FetchStatus::Success);
      });
      return;
    }
  }
  Delivery::OnWorker(
      [generation, b, continuation = std::move(continuation)] {
        // The order sets the precedence: a configured failure beats the url, and the url beats the
        // file.
        if (b.fail) return Complete(generation, std::nullopt, continuation);
        if (!b.url.empty()) {
          if (!IsLoopback(b.url)) {
            engine::Debug::LogWarning("remote configuration: the stand-in only fetches from 127.0.0.1 or localhost");
            return Complete(generation, std::nullopt, continuation);
          }
          engine::HttpRequest request;
          request.baseUrl = b.url;
          engine::HttpClient::Shared().Send(
              std::move(request),
              [generation, continuation](const engine::HttpResponse& response) {
                // The HTTP completion arrives on the client's transfer thread, so the response is
                // copied into a worker task to keep parsing and the continuation on the task
                // worker.
                TaskWorker::Shared().Post([generation, continuation, response] {
                  std::optional<Values> values;
                  if (response.statusCode == 200) values = ParseValues(response.body);
                  if (!values) engine::Debug::LogWarning("remote configuration: fetch failed (status {})", response.statusCode);
                  Complete(generation, std::move(values), continuation);
                });
              },
              engine::CompletionThread::Transfer);
          return;
        }
        if (!b.file.empty()) return Complete(generation, ReadFile(b.file), continuation);
        // No server configured: a successful fetch of nothing.
        Complete(generation, Values{}, continuation);
      },
      b.latencySeconds);
}

// The values switch before this returns; only the continuation is deferred. The new set replaces
// the old one entirely, so a key the server no longer sends falls back to its default.
void RemoteConfig::ActivateAsync(std::function<void(bool)> continuation) {
  State& s = S();
  bool activated = false;
  {
    std::lock_guard lock(s.mutex);
    if (s.fetched) {
      s.active = std::move(*s.fetched);
      // Moving out of an optional leaves it engaged, so without this reset a second activation
      // would report true and install moved-from values.
      s.fetched.reset();
      activated = true;
    }
  }
  if (continuation) Delivery::OnWorker([continuation, activated] { continuation(activated); });
}

ConfigValue RemoteConfig::GetValue(std::string_view key) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (auto it = s.active.find(key); it != s.active.end()) return ConfigValue{it->second, ValueSource::Remote};
  if (auto it = s.defaults.find(key); it != s.defaults.end()) return ConfigValue{it->second, ValueSource::Default};
  return ConfigValue{};
}

FetchStatus RemoteConfig::LastFetchStatus() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.last;
}

int RemoteConfig::FetchCount() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.fetches;
}

void RemoteConfig::Configure(RemoteConfigBehaviour behaviour) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.configured = std::move(behaviour);
}

void RemoteConfig::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.configured.reset();
  s.defaults.clear();
  s.fetched.reset();
  s.active.clear();
  s.last = FetchStatus::Failure;
  s.fetches = 0;
  s.lastSuccess.reset();
  // Makes Complete discard fetches begun before this point.
  ++s.generation;
}

}  // namespace sdk
