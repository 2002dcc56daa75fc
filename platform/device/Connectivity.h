#pragma once
// Whether the device can reach a network. A desktop has no carrier network to ask about, so this
// is a switch: reachable over the local network unless the settings ("device.online": false), a
// stand-in or a test says otherwise. Any thread may read it; listeners hear every change.
#include <functional>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Connectivity final {
 public:
  Connectivity() = delete;
  using Listener = std::function<void(NetworkReachability)>;

  static NetworkReachability Reachability();
  static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }

  // Listeners run in the thread that calls Set, after the change, and only when it changed.
  static void Set(NetworkReachability reachability);
  static void SetReachable(bool reachable);
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Back to the settings' answer; listeners stay.
  static void Reset();
};

}  // namespace engine
