/*
 * Parses a JSON object into settings and answers typed lookups by key, with a default for a
 * missing or mistyped value. LoadFile reads the text and hands it to Parse; when parsing fails,
 * the text is parsed a second time by an event handler that works out which key the error is in.
 * The getters go through Find, which accepts plain and dotted keys. One process-wide instance is
 * read through Current and replaced by SetCurrent.
 */
#include "platform/device/Settings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

// Follows the keys while parsing so that an error can name the key it happened in. The parser's
// own message quotes the text, which may hold a secret: only the position and the key go out.
class KeyTracker final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string path;    // of the value being parsed when it failed
  bool overflow = false;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    frames_.push_back({true, {}, 0});
    return true;
  }
  bool key(string_t& name) override {
    frames_.back().key = name;
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override {
    frames_.push_back({false, {}, 0});
    return true;
  }
  bool end_array() override { return End(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // The id is compared because the parser reports an oversized number through this same callback
    // as a syntax error.
    overflow = e.id == 406;  // a number too large for a double
    for (const Frame& f : frames_) {
      // An object whose first key has not been read adds nothing to the path. For {"a":{"b":[1,x
      // the open frames give a.b[1].
      if (f.object && f.key.empty()) break;
      path += f.object ? (path.empty() ? "" : ".") + f.key : fmt::format("[{}]", f.index);
    }
    // Returning false ends the parse.
    return false;
  }

 private:
  // One open object or array: an object uses key, an array uses index.
  struct Frame {
    bool object = true;
    std::string key;
    std::size_t index = 0;
  };
  bool Value() {
    // Called once a value is complete, so index points at the element that comes next.
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    return true;
  }
  bool End() {
    frames_.pop_back();
    // A closed object or array is itself a finished value of the container around it.
    return Value();
  }
  std::vector<Frame> frames_;
};

std::string ParseProblem(std::string_view text, std::size_t byte) {
  KeyTracker tracker;
  nlohmann::json::sax_parse(text.begin(), text.end(), &tracker);
  const std::string key = tracker.path.empty() ? "" : fmt::format(" in key '{}'", tracker.path);
  // An oversized number is reported without a position, since Parse has none to pass for it and
  // gives 0.
  if (tracker.overflow) return fmt::format("a number too large to read{}", key);
  return fmt::format("not valid JSON at byte {}{}", byte, key);
}

}  // namespace

Settings::Settings(nlohmann::json values) {
  // Anything but an object is dropped, as keys could not be looked up in it.
  if (values.is_object()) values_ = std::move(values);
}

std::optional<Settings> Settings::Parse(std::string_view text, std::string* error) {
  nlohmann::json values;
  try {
    values = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    if (error) *error = ParseProblem(text, e.byte);
    return std::nullopt;
  } catch (const nlohmann::json::exception&) {
    if (error) *error = ParseProblem(text, 0);
    return std::nullopt;
  }
  if (!values.is_object()) {
    if (error) *error = "not a JSON object";
    return std::nullopt;
  }
  return Settings(std::move(values));
}

std::optional<Settings> Settings::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  std::ifstream in;
  // On Linux a directory can be opened as a stream and then fails on reading, so it is ruled out
  // first. The error code overload keeps this check from throwing.
  if (!std::filesystem::is_directory(file, ec)) in.open(file, std::ios::binary);
  if (!in.is_open()) {
    if (error) *error = fmt::format("settings file {} could not be read", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string reason;
  std::optional<Settings> settings = Parse(text.str(), &reason);
  if (!settings) {
    if (error) *error = fmt::format("settings file {}: {}", file.string(), reason);
    return std::nullopt;
  }
  settings->source_ = file;
  return settings;
}

// The pointer leads into values_ and holds only as long as these settings are neither replaced nor
// destroyed.
const nlohmann::json* Settings::Find(std::string_view key) const {
  // The whole key is tried first, so a member literally named "a.b" wins over b inside a.
  if (auto it = values_.find(key); it != values_.end()) return &*it;
  const nlohmann::json* at = &values_;
  while (!key.empty()) {
    // Arrays are not entered: a path part names a member of an object.
    if (!at->is_object()) return nullptr;
    std::size_t dot = key.find('.');
    std::string_view part = key.substr(0, dot);
    auto it = at->find(part);
    if (it == at->end()) return nullptr;
    at = &*it;
    key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
  }
  // Still at the root means the key was empty, which counts as not found.
  return at == &values_ ? nullptr : at;
}

// Names the key but not the value, so the value stays out of the log.
void Settings::WrongType(std::string_view key, const char* wanted) const {
  Debug::LogWarning(fmt::format("setting '{}' is not {}; using the default", key, wanted));
}

// A key holding JSON null counts as present, though the typed getters warn and use the default for
// it.
bool Settings::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return std::string(defaultValue);
  if (!v->is_string()) {
    WrongType(key, "a text");
    return std::string(defaultValue);
  }
  return v->get<std::string>();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_number()) {
    const double d = v->get<double>();
    // A double holds every int exactly, so the range test is exact. 3.0 and 1e3 are accepted as 3
    // and 1000; 3.5 and 3000000000 give the default.
    if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
      return v->is_number_integer() ? static_cast<int>(v->get<long long>()) : static_cast<int>(d);
    }
  }
  WrongType(key, "a whole number");
  return defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (!v->is_number()) {
    WrongType(key, "a number");
    return defaultValue;
  }
  return v->get<float>();
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  // No conversion: 1 or "true" in quotes gives the default.
  if (!v->is_boolean()) {
    WrongType(key, "true or false");
    return defaultValue;
  }
  return v->get<bool>();
}

// Returns a copy of a value of any type, so there is no type warning.
nlohmann::json Settings::GetJson(std::string_view key, const nlohmann::json& defaultValue) const {
  const nlohmann::json* v = Find(key);
  return v ? *v : defaultValue;
}

const Settings& Settings::Current() { return CurrentSettings(); }

// Assigns into the same object, so a reference obtained from Current sees the new values.
void Settings::SetCurrent(Settings settings) { CurrentSettings() = std::move(settings); }

}  // namespace engine
