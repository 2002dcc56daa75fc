#include "services/EventManager.h"

namespace TarvexSDK::Others {

bool EventManager::SubscriptionExists(std::type_index type, const EventListenerBase* receiver) {
  const auto it = _subscribersList().find(type);
  if (it == _subscribersList().end()) return false;
  return std::find(it->second.begin(), it->second.end(), receiver) != it->second.end();
}

std::map<std::type_index, std::vector<EventListenerBase*>>& EventManager::_subscribersList() {
  static std::map<std::type_index, std::vector<EventListenerBase*>> list;
  return list;
}

}  // namespace TarvexSDK::Others
