#pragma once
// Stand-in for the phone's native classes reached by name (the local-notification plug-in):
// every class exists and records its static calls, unless the settings ("standIns.nativeClasses
// .missing": [names]) or a test mark it missing; a call to a missing class is logged as an error
// and does nothing, as the game neither checks nor catches it. A call may answer a value: the one
// a test set with SetAnswer, else "standIns.nativeClasses.answers" ({"<class>.<method>": value}),
// else none. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

using NativeValue = std::variant<std::int64_t, double, bool, std::string>;

struct NativeCall {
  std::string className;
  std::string method;
  std::vector<NativeValue> arguments;
};

class NativeClasses final {
 public:
  NativeClasses() = delete;

  // False when the class is missing.
  static bool CallStatic(std::string_view className, std::string_view method, std::vector<NativeValue> arguments = {});
  // The call's answer; none when the class is missing or no answer is configured.
  static std::optional<NativeValue> Call(std::string_view className, std::string_view method,
                                         std::vector<NativeValue> arguments = {});
  static void SetAnswer(std::string_view className, std::string_view method, NativeValue answer);
  static bool Exists(std::string_view className);
  static void SetMissing(std::string_view className, bool missing = true);
  static std::vector<NativeCall> Calls();
  static void Reset();
};

// The advertising identifier request: refused at once on this platform (answers false, no
// callback) unless "standIns.advertisingId" names an "id" (and "trackingEnabled"); then the
// callback runs on the main thread in a later frame.
class AdvertisingId final {
 public:
  AdvertisingId() = delete;
  using Callback = std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;
  static bool Request(Callback callback);
};

// The display-notch query of the safe area: 0 (no notch) unless "standIns.displayNotch" says.
class DisplayNotch final {
 public:
  DisplayNotch() = delete;
  static int HasDeviceNotch();
};

}  // namespace sdk
