/*
 * Answers dependency checks from a configured or settings-based behaviour and simulates a repair
 * that switches the answer. The checks and the repair share one state: a repair sets a flag there,
 * and a later check then reports the status meant for after the repair. Asynchronous work goes
 * through Delivery and carries the generation number it was queued under, so that Reset can
 * invalidate it by counting up.
 */
#include "platform/sdk/AppPlatform.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/StandInJson.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;
  std::optional<PlatformBehaviour> configured;
  bool repaired = false;
  int repairs = 0;
  // Atomic because the asynchronous calls read it without the mutex, which guards the other
  // fields.
  std::atomic<std::uint64_t> generation{0};
};

State& S() {
  static State state;
  return state;
}

// Takes the mutex itself, so a caller must not hold it already: std::mutex is not recursive. That
// is why CheckDependencies fetches the behaviour before it locks.
PlatformBehaviour Behaviour() {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (s.configured) return *s.configured;
  }
  return PlatformBehaviour::FromSettings();
}

constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames{{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "disabled"},
    {DependencyStatus::UnavailableInvalid, "invalid"},
    {DependencyStatus::UnavailableMissing, "missing"},
    {DependencyStatus::UnavailablePermission, "permission"},
    {DependencyStatus::UnavailableUpdateRequired, "updateRequired"},
    {DependencyStatus::UnavailableUpdating, "updating"},
    {DependencyStatus::UnavailableOther, "other"},
}};

}  // namespace

PlatformBehaviour PlatformBehaviour::FromSettings() {
  const nlohmann::json j = StandInSettings("platform");
  PlatformBehaviour b;
  b.dependencies = AppPlatform::Parse(standin::Text(j, "platform", "dependencies", "available"), DependencyStatus::Available);
  b.afterRepair = AppPlatform::Parse(standin::Text(j, "platform", "afterRepair", "available"), DependencyStatus::Available);
  b.latencySeconds = standin::Seconds(j, "platform", "latencySeconds", 0.0);
  return b;
}

std::string_view AppPlatform::Name(DependencyStatus status) {
  for (const auto& [value, name] : kNames) {
    if (value == status) return name;
  }
  return "other";
}

// The match is exact, case included: "Missing" is not "missing" and yields the fallback, with a
// warning.
DependencyStatus AppPlatform::Parse(std::string_view text, DependencyStatus fallback) {
  for (const auto& [value, name] : kNames) {
    if (name == text) return value;
  }
  // The text comes from the settings, which are never logged.
  engine::Debug::LogWarning("unknown dependency status in the stand-in settings; using '{}'", Name(fallback));
  return fallback;
}

DependencyStatus AppPlatform::CheckDependencies() {
  const PlatformBehaviour b = Behaviour();
  State& s = S();
  std::lock_guard lock(s.mutex);
  // With dependencies "missing" and afterRepair "available", checks give missing until a repair
  // has run and available from then on, until Reset.
  return s.repaired ? b.afterRepair : b.dependencies;
}

void AppPlatform::CheckDependenciesAsync(std::function<void(DependencyStatus)> answer) {
  State& s = S();
  const std::uint64_t generation = s.generation.load();
  Delivery::OnMain(
      [generation, answer = std::move(answer)] {
        if (S().generation.load() != generation || !answer) return;
        // The status is worked out on delivery, not when the check was requested, so a repair or a
        // Configure made in between counts.
        answer(CheckDependencies());
      },
      Behaviour().latencySeconds);
}

void AppPlatform::FixDependenciesAsync(std::function<void()> continuation) {
  State& s = S();
  const std::uint64_t generation = s.generation.load();
  Delivery::OnWorker(
      [generation, continuation = std::move(continuation)] {
        State& state = S();
        if (state.generation.load() != generation) return;
        {
          // The flag is set before the continuation runs, so a check made inside it sees the
          // repaired status. The lock ends first, since that check locks the same mutex.
          std::lock_guard lock(state.mutex);
          state.repaired = true;
          ++state.repairs;
        }
        if (continuation) continuation();
      },
      Behaviour().latencySeconds);
}

const AppInstance& AppPlatform::DefaultInstance() {
  static const AppInstance instance{"[DEFAULT]", "brumo-stand-in"};
  return instance;
}

void AppPlatform::Configure(PlatformBehaviour behaviour) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.configured = behaviour;
}

void AppPlatform::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.configured.reset();
  s.repaired = false;
  s.repairs = 0;
  // Work queued under generation 0 finds 1 here when it runs and returns without effect.
  ++s.generation;
}

int AppPlatform::RepairCount() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.repairs;
}

}  // namespace sdk
