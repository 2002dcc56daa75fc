#include "platform/device/Settings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

// The parser's message carries a snippet of the text, which may hold a secret; keep the position.
std::string Where(const nlohmann::json::parse_error& e) { return fmt::format("byte {}", e.byte); }

}  // namespace

Settings::Settings(nlohmann::json values) {
  if (values.is_object()) values_ = std::move(values);
}

std::optional<Settings> Settings::Parse(std::string_view text, std::string* error) {
  nlohmann::json values;
  try {
    values = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    if (error) *error = fmt::format("not valid JSON at {}", Where(e));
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
    if (error) *error = fmt::format("settings file {} is {}", file.string(), reason);
    return std::nullopt;
  }
  settings->source_ = file;
  return settings;
}

const nlohmann::json* Settings::Find(std::string_view key) const {
  if (auto it = values_.find(key); it != values_.end()) return &*it;
  const nlohmann::json* at = &values_;
  while (!key.empty()) {
    if (!at->is_object()) return nullptr;
    std::size_t dot = key.find('.');
    std::string_view part = key.substr(0, dot);
    auto it = at->find(part);
    if (it == at->end()) return nullptr;
    at = &*it;
    key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
  }
  return at == &values_ ? nullptr : at;
}

void Settings::WrongType(std::string_view key, const char* wanted) const {
  Debug::LogWarning(fmt::format("setting '{}' is not {}; using the default", key, wanted));
}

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
  if (!v->is_boolean()) {
    WrongType(key, "true or false");
    return defaultValue;
  }
  return v->get<bool>();
}

nlohmann::json Settings::GetJson(std::string_view key, const nlohmann::json& defaultValue) const {
  const nlohmann::json* v = Find(key);
  return v ? *v : defaultValue;
}

const Settings& Settings::Current() { return CurrentSettings(); }

void Settings::SetCurrent(Settings settings) { CurrentSettings() = std::move(settings); }

}  // namespace engine
