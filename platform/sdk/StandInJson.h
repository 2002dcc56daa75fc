#pragma once
// Reading a stand-in's behaviour out of its settings object: a value of the wrong type is logged
// (by key, never by value) and replaced by the default.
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
