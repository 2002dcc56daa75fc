#pragma once
// Stand-in for the install-attribution SDK: a debug switch, init with the developer key, the app
// id and an optional receiver of the conversion and app-open attribution callbacks, launch,
// in-app events, the customer user id, the uninstall token and the install id.
//
// After launch the receiver hears, on the main thread and after "latencySeconds", the configured
// conversion data (a JSON object text) or its failure, then the app-open attribution data if any.
// Behaviour from "standIns.attribution" ({"conversionData": {...}, "conversionError": "...",
// "attributionData": {...}, "attributionError": "...", "installId": "...", "latencySeconds"})
// or Configure. In-app events go to "attribution.jsonl" in the data directory. The key, the
// token and the ids never reach the log.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

struct ConversionReceiver {
  std::function<void(const std::string& conversionData)> onConversionDataSuccess;
  std::function<void(const std::string& error)> onConversionDataFail;
  std::function<void(const std::string& attributionData)> onAppOpenAttribution;
  std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

struct AttributionBehaviour {
  std::optional<std::string> conversionData;  // JSON object text; none: no conversion callback
  std::optional<std::string> conversionError;  // wins over the data
  std::optional<std::string> attributionData;
  std::optional<std::string> attributionError;
  std::string installId;  // empty: "default"
  double latencySeconds = 0.5;

  static AttributionBehaviour FromSettings();
};

using ConversionPairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

class Attribution final {
 public:
  Attribution() = delete;
  static constexpr std::string_view kFile = "attribution.jsonl";

  static void SetIsDebug(bool debug);
  static void InitSDK(std::string_view devKey, std::string_view appId, std::optional<ConversionReceiver> receiver);
  static void StartSDK();
  static void SendEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& values);
  static void SetCustomerUserId(std::string_view id);
  static void UpdateServerUninstallToken(std::string_view token);
  static std::string GetInstallId();

  // The SDK's parser: a JSON object text as key and value text, in order; null values are absent
  // (nullopt); a text that is not an object gives nothing.
  static ConversionPairs ParseConversionData(std::string_view text);
  // The SDK's own log: printed only with the debug switch on, and then the label and the size.
  static void Log(std::string_view label, std::string_view text);

  static bool IsStarted();
  static bool IsDebug();
  static std::string CustomerUserId();
  static std::string UninstallToken();

  static void Configure(AttributionBehaviour behaviour);
  static void Reset();
};

}  // namespace sdk
