#pragma once
// What the stand-ins record for people and tests to read: JSON lines, one file per service
// ("analytics.jsonl", "attribution.jsonl", "social.jsonl"), in the run's data directory. Any
// thread. Each line gets "time" (UTC, device clock) first.
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

class SdkOutput final {
 public:
  SdkOutput() = delete;

  // The data directory of the run unless a test set another; empty when there is none, and then
  // nothing is written (logged once).
  static std::filesystem::path Directory();
  static void SetDirectory(std::filesystem::path directory);
  static void Append(std::string_view fileName, nlohmann::ordered_json line);
  // Every line of a file, parsed; lines that do not parse are skipped.
  static std::vector<nlohmann::json> Read(std::string_view fileName);
};

// Runs stand-in work where the real SDK would: on the main thread through the dispatcher, or on
// the task worker; after a delay counted in the game's real time, so a paused game still gets it.
class Delivery final {
 public:
  Delivery() = delete;
  static void OnMain(std::function<void()> action, double delaySeconds = 0.0);
  static void OnWorker(std::function<void()> action, double delaySeconds = 0.0);
};

}  // namespace sdk
