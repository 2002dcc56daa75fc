/*
 * Plays the launch sequence of an attribution SDK: InitSDK stores the receiver, StartSDK schedules
 * its callbacks once, and the configured behaviour decides which of them are called. In-app events
 * bypass this state and go straight to the output file. The state sits behind one mutex, while a
 * separate generation number lets Reset cancel callbacks that are already scheduled.
 */
#include "platform/sdk/Attribution.h"

#include <atomic>
#include <mutex>

#include "platform/engine/Debug.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/StandInJson.h"

namespace sdk {
namespace {

struct State {
  std::optional<AttributionBehaviour> configured;
  bool debug = false;
  bool initialised = false;
  bool started = false;
  std::optional<ConversionReceiver> receiver;
  std::string customerUserId;
  std::string uninstallToken;
};

// The mutex and the counter live outside State because Reset assigns a fresh State, and neither a
// mutex nor an atomic can be copied or moved. It also keeps the counter from going back to 0,
// where callbacks queued earlier would match again.
std::mutex g_mutex;
std::atomic<std::uint64_t> g_generation{0};

State& S() {
  static State state;
  return state;
}

// Gives a string without its quotes and any other value as JSON text, so the settings may hold
// conversion data as a nested object or as a string containing one. A missing key and a null both
// give nullopt.
std::optional<std::string> JsonText(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->is_string() ? it->get<std::string>() : it->dump();
}

AttributionBehaviour Behaviour() {
  {
    std::lock_guard lock(g_mutex);
    if (S().configured) return *S().configured;
  }
  return AttributionBehaviour::FromSettings();
}

}  // namespace

AttributionBehaviour AttributionBehaviour::FromSettings() {
  const nlohmann::json j = StandInSettings("attribution");
  AttributionBehaviour b;
  b.conversionData = JsonText(j, "conversionData");
  b.conversionError = JsonText(j, "conversionError");
  b.attributionData = JsonText(j, "attributionData");
  b.attributionError = JsonText(j, "attributionError");
  b.installId = standin::Text(j, "attribution", "installId", "");
  b.latencySeconds = standin::Seconds(j, "attribution", "latencySeconds", 0.5);
  return b;
}

void Attribution::SetIsDebug(bool debug) {
  std::lock_guard lock(g_mutex);
  S().debug = debug;
}

// An empty key only warns; initialisation still completes. A repeated call replaces the receiver,
// which matters only before StartSDK, since that takes its copy once.
void Attribution::InitSDK(std::string_view devKey, std::string_view appId, std::optional<ConversionReceiver> receiver) {
  if (devKey.empty()) engine::Debug::LogWarning("attribution: no developer key; events will not be attributed");
  std::lock_guard lock(g_mutex);
  State& s = S();
  s.initialised = true;
  s.receiver = std::move(receiver);
  if (s.debug) engine::Debug::Log("attribution: initialised (app id of {} characters)", appId.size());
}

void Attribution::StartSDK() {
  std::optional<ConversionReceiver> receiver;
  {
    std::lock_guard lock(g_mutex);
    State& s = S();
    if (!s.initialised) {
      engine::Debug::LogWarning("attribution: started before it was initialised");
      return;
    }
    // Test and set happen under one lock, so two threads starting at once schedule the callbacks a
    // single time. A start without a receiver counts too: a receiver given later is not called
    // until Reset allows a new start.
    if (s.started) return;
    s.started = true;
    receiver = s.receiver;
  }
  if (!receiver) return;
  // The lock must be released by now, because Behaviour takes the same mutex. The result is
  // captured by value, so a Configure made during the latency does not change what this launch
  // delivers.
  const AttributionBehaviour b = Behaviour();
  const std::uint64_t generation = g_generation.load();
  Delivery::OnMain(
      [generation, b, r = *receiver] {
        if (g_generation.load() != generation) return;
        // An error suppresses the data even when no failure handler is set. The conversion and the
        // app-open parts are decided independently, so one launch can report a conversion error
        // and still deliver attribution data.
        if (b.conversionError) {
          if (r.onConversionDataFail) r.onConversionDataFail(*b.conversionError);
        } else if (b.conversionData && r.onConversionDataSuccess) {
          r.onConversionDataSuccess(*b.conversionData);
        }
        if (b.attributionError) {
          if (r.onAppOpenAttributionFailure) r.onAppOpenAttributionFailure(*b.attributionError);
        } else if (b.attributionData && r.onAppOpenAttribution) {
          r.onAppOpenAttribution(*b.attributionData);
        }
      },
      b.latencySeconds);
}

void Attribution::SendEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& values) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [key, value] : values) list.push_back(nlohmann::ordered_json{{"name", key}, {"value", value}});
  SdkOutput::Append(kFile, nlohmann::ordered_json{{"type", "event"}, {"name", name}, {"parameters", std::move(list)}});
}

void Attribution::SetCustomerUserId(std::string_view id) {
  std::lock_guard lock(g_mutex);
  S().customerUserId = std::string(id);
}

void Attribution::UpdateServerUninstallToken(std::string_view token) {
  std::lock_guard lock(g_mutex);
  S().uninstallToken = std::string(token);
}

std::string Attribution::GetInstallId() {
  const std::string id = Behaviour().installId;
  return id.empty() ? std::string("default") : id;
}

ConversionPairs Attribution::ParseConversionData(std::string_view text) {
  ConversionPairs pairs;
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next test catches together with valid JSON that is not an object.
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Debug::LogWarning("attribution: conversion data is not a JSON object");
    return pairs;
  }
  // For example {"a":"x","n":3,"c":null} gives a with x, n with the text 3, and c with nullopt, in
  // that order.
  for (const auto& [key, value] : doc.items()) {
    if (value.is_null()) {
      pairs.emplace_back(key, std::nullopt);
    } else {
      pairs.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
  return pairs;
}

void Attribution::Log(std::string_view label, std::string_view text) {
  // IsDebug locks and releases the mutex itself, so this must not be called with it held.
  if (!IsDebug()) return;
  engine::Debug::Log("attribution {}: {} characters", label, text.size());
}

bool Attribution::IsStarted() {
  std::lock_guard lock(g_mutex);
  return S().started;
}

bool Attribution::IsDebug() {
  std::lock_guard lock(g_mutex);
  return S().debug;
}

std::string Attribution::CustomerUserId() {
  std::lock_guard lock(g_mutex);
  return S().customerUserId;
}

std::string Attribution::UninstallToken() {
  std::lock_guard lock(g_mutex);
  return S().uninstallToken;
}

void Attribution::Configure(AttributionBehaviour behaviour) {
  std::lock_guard lock(g_mutex);
  S().configured = std::move(behaviour);
}

void Attribution::Reset() {
  std::lock_guard lock(g_mutex);
  // Replacing the state is not enough: a scheduled callback owns a copy of the receiver and stops
  // only because its generation no longer matches.
  ++g_generation;
  S() = State{};
}

}  // namespace sdk
