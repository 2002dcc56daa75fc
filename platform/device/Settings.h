#pragma once
// The deployment settings (web service address, package id, SDK keys, salts), read-only, from
// the settings file. A missing key or a value of the wrong type reads as the caller's default.
// Values may be secrets: they are never logged; messages name keys only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Settings final {
 public:
  Settings() = default;  // no keys: every read is its default
  // A JSON object; anything else gives no keys.
  explicit Settings(nlohmann::json values);

  // nullopt with a reason naming the file when it cannot be read, is not JSON or not an object.
  static std::optional<Settings> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
  static std::optional<Settings> Parse(std::string_view text, std::string* error = nullptr);

  // Keys are top-level names or "a.b" paths into nested objects; a top-level key that holds the
  // dot itself wins.
  bool Has(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  // Arrays and objects as they are; `defaultValue` when missing.
  nlohmann::json GetJson(std::string_view key, const nlohmann::json& defaultValue = nullptr) const;

  const std::filesystem::path& source() const { return source_; }

  // The settings of this run; empty until the app or a test installs some.
  static const Settings& Current();
  static void SetCurrent(Settings settings);

 private:
  const nlohmann::json* Find(std::string_view key) const;
  void WrongType(std::string_view key, const char* wanted) const;

  nlohmann::json values_ = nlohmann::json::object();
  std::filesystem::path source_;
};

}  // namespace engine
