#pragma once
// Reading a stand-in's behaviour out of its settings object: a value of the wrong type is logged
// (by key, never by value) and replaced by the default.
#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace sdk::standin {

inline double Number(const nlohmann::json& from, std::string_view service, const char* key, double fallback) {
  auto it = from.find(key);
  if (it == from.end() || it->is_null()) return fallback;
  if (it->is_number()) return it->get<double>();
  engine::Debug::LogWarning("stand-in setting '{}.{}' is not a number; using the default", service, key);
  return fallback;
}

// A number from `lowest` to `highest`; anything outside (or not whole, when `whole`) is logged
// and replaced by the default, so no cast downstream meets a value it cannot hold.
inline double Number(const nlohmann::json& from, std::string_view service, const char* key, double fallback,
                     double lowest, double highest, bool whole = false) {
  const double value = Number(from, service, key, fallback);
  if (value >= lowest && value <= highest && (!whole || std::trunc(value) == value)) return value;
  engine::Debug::LogWarning("stand-in setting '{}.{}' is not {} from {} to {}; using the default", service, key,
                            whole ? "a whole number" : "a number", lowest, highest);
  return fallback;
}

// Latencies and durations: anything from none to an hour.
inline double Seconds(const nlohmann::json& from, std::string_view service, const char* key, double fallback) {
  return Number(from, service, key, fallback, 0.0, 3600.0);
}

inline bool Flag(const nlohmann::json& from, std::string_view service, const char* key, bool fallback) {
  auto it = from.find(key);
  if (it == from.end() || it->is_null()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  engine::Debug::LogWarning("stand-in setting '{}.{}' is not true or false; using the default", service, key);
  return fallback;
}

inline std::string Text(const nlohmann::json& from, std::string_view service, const char* key, std::string fallback) {
  auto it = from.find(key);
  if (it == from.end() || it->is_null()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  engine::Debug::LogWarning("stand-in setting '{}.{}' is not a text; using the default", service, key);
  return fallback;
}

inline nlohmann::json Object(const nlohmann::json& from, const char* key) {
  auto it = from.find(key);
  return it != from.end() && it->is_object() ? *it : nlohmann::json::object();
}

}  // namespace sdk::standin
