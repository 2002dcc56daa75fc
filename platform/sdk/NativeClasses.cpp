/*
 * Answers calls to native classes by name without any native code: each call to an existing class
 * is recorded, and its answer comes from what a test set or else from the settings. Exists decides
 * first, and both CallStatic and Call go through it, so a call to a missing class is neither
 * recorded nor answered. One State holds the marks, calls and answers until Reset; it has no lock,
 * so callers must stay on one thread. The advertising id and notch queries read only their own
 * settings.
 */
#include "platform/sdk/NativeClasses.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/StandInJson.h"

namespace sdk {
namespace {

struct State {
  std::set<std::string, std::less<>> missing;
  std::set<std::string, std::less<>> present;  // marked present by a test, whatever the settings say
  std::vector<NativeCall> calls;
  std::map<std::string, NativeValue, std::less<>> answers;  // "<class>.<method>"
};

State& S() {
  static State state;
  return state;
}

bool MissingInSettings(std::string_view className) {
  const nlohmann::json list = StandInSettings("nativeClasses").value("missing", nlohmann::json::array());
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(),
                     [className](const nlohmann::json& n) { return n.is_string() && n.get<std::string>() == className; });
}

}  // namespace

bool NativeClasses::Exists(std::string_view className) {
  const State& s = S();
  // Marks made by SetMissing win over the settings, so a test can bring back a class that the
  // settings list as missing.
  if (s.missing.count(className) > 0) return false;
  if (s.present.count(className) > 0) return true;
  return !MissingInSettings(className);
}

bool NativeClasses::CallStatic(std::string_view className, std::string_view method, std::vector<NativeValue> arguments) {
  if (!Exists(className)) {
    engine::Debug::LogError("native class {} not found; {} was not called", className, method);
    return false;
  }
  S().calls.push_back(NativeCall{std::string(className), std::string(method), std::move(arguments)});
  return true;
}

std::optional<NativeValue> NativeClasses::Call(std::string_view className, std::string_view method,
                                               std::vector<NativeValue> arguments) {
  // The call is recorded before an answer is sought, so Calls() also holds calls that end with no
  // answer.
  if (!CallStatic(className, method, std::move(arguments))) return std::nullopt;
  const std::string key = std::string(className) + "." + std::string(method);
  const State& s = S();
  if (auto it = s.answers.find(key); it != s.answers.end()) return it->second;
  const nlohmann::json answers = StandInSettings("nativeClasses").value("answers", nlohmann::json::object());
  const auto found = answers.is_object() ? answers.find(key) : answers.end();
  if (found == answers.end()) return std::nullopt;
  if (found->is_boolean()) return NativeValue{found->get<bool>()};
  // Integers are tested before numbers in general, since is_number is true for both: 3 answers an
  // int64 and 3.0 a double.
  if (found->is_number_integer()) return NativeValue{found->get<std::int64_t>()};
  if (found->is_number()) return NativeValue{found->get<double>()};
  if (found->is_string()) return NativeValue{found->get<std::string>()};
  engine::Debug::LogWarning("stand-in setting 'nativeClasses.answers' has a value of no native kind; no answer");
  return std::nullopt;
}

void NativeClasses::SetAnswer(std::string_view className, std::string_view method, NativeValue answer) {
  S().answers[std::string(className) + "." + std::string(method)] = std::move(answer);
}

// A name sits in at most one of the two sets, because marking it in one erases it from the other.
void NativeClasses::SetMissing(std::string_view className, bool missing) {
  State& s = S();
  const std::string name(className);
  if (missing) {
    s.missing.insert(name);
    s.present.erase(name);
  } else {
    s.missing.erase(name);
    s.present.insert(name);
  }
}

std::vector<NativeCall> NativeClasses::Calls() { return S().calls; }

void NativeClasses::Reset() { S() = State{}; }

bool AdvertisingId::Request(Callback callback) {
  const nlohmann::json j = StandInSettings("advertisingId");
  const std::string id = standin::Text(j, "advertisingId", "id", "");
  if (id.empty()) return false;
  const bool tracking = standin::Flag(j, "advertisingId", "trackingEnabled", true);
  Delivery::OnMain([callback = std::move(callback), id, tracking] {
    if (callback) callback(id, tracking, std::string());
  });
  return true;
}

int DisplayNotch::HasDeviceNotch() {
  const nlohmann::json value = engine::Settings::Current().GetJson("standIns.displayNotch");
  // The setting is a bare number, not an object, so StandInSettings does not fit here; true, 1.5
  // or a text all count as 0.
  return value.is_number_integer() ? value.get<int>() : 0;
}

}  // namespace sdk
