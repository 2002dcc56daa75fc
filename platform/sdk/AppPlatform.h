#pragma once
// Stand-in for the analytics and remote-configuration platform's core: the dependency check, the
// repair of missing dependencies and the default application instance.
//
// Threads, as the real platform: CheckDependenciesAsync answers on the main thread;
// FixDependenciesAsync runs its continuation on the task worker, and a CheckDependencies made
// there (or anywhere) answers at once. Behaviour from "standIns.platform" in the settings
// ("dependencies", "afterRepair": "available", "missing", "updateRequired", "disabled", "other";
// "latencySeconds") or from Configure.
#include <functional>
#include <string>
#include <string_view>

namespace sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

struct AppInstance {
  std::string name = "[DEFAULT]";
  std::string projectId;
};

struct PlatformBehaviour {
  DependencyStatus dependencies = DependencyStatus::Available;
  DependencyStatus afterRepair = DependencyStatus::Available;
  double latencySeconds = 0.0;

  static PlatformBehaviour FromSettings();
};

class AppPlatform final {
 public:
  AppPlatform() = delete;

  static void CheckDependenciesAsync(std::function<void(DependencyStatus)> answer);
  static DependencyStatus CheckDependencies();
  static void FixDependenciesAsync(std::function<void()> continuation);
  static const AppInstance& DefaultInstance();

  static std::string_view Name(DependencyStatus status);
  static DependencyStatus Parse(std::string_view text, DependencyStatus fallback);

  // Test hooks. Reset goes back to the settings' behaviour, unrepaired, and drops answers still
  // on their way.
  static void Configure(PlatformBehaviour behaviour);
  static void Reset();
  static int RepairCount();
};

}  // namespace sdk
