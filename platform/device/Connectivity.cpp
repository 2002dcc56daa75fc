/*
 * Keeps one answer for the whole process on whether the network is reachable, and tells listeners
 * when Set changes it. A value given to Set wins over the settings until Reset. One mutex guards
 * the shared state and is released before settings are read or listeners run.
 */
#include "platform/device/Connectivity.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device/Settings.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::optional<NetworkReachability> chosen;  // none: ask the settings
  std::vector<std::pair<int, Connectivity::Listener>> listeners;
  int nextId = 1;
};

State& S() {
  static State state;
  return state;
}

NetworkReachability FromSettings() {
  return Settings::Current().GetBool("device.online", true) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Connectivity::Reachability() {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (s.chosen) return *s.chosen;
  }
  return FromSettings();
}

void Connectivity::Set(NetworkReachability reachability) {
  // Must come before the lock below: Reachability takes the same mutex, which can't be locked
  // twice by one thread.
  const NetworkReachability before = Reachability();
  std::vector<Listener> toCall;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Stored even when the answer stays the same, so from here on the settings no longer decide.
    s.chosen = reachability;
    if (before == reachability) return;
    // Calling copies after the lock is released lets a listener add or remove listeners, or call
    // Set itself, without a deadlock.
    for (const auto& [id, listener] : s.listeners) toCall.push_back(listener);
  }
  for (const Listener& listener : toCall) listener(reachability);
}

void Connectivity::SetReachable(bool reachable) {
  Set(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable);
}

int Connectivity::AddListener(Listener listener) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Calling an empty function would throw. Real ids start at 1, so 0 can't be mistaken for one.
  if (!listener) return 0;
  const int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Connectivity::RemoveListener(int id) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Connectivity::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.chosen.reset();
}

}  // namespace engine
