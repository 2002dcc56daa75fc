#pragma once
// The SDK's registry from event type to listeners. The game's own events go through its event
// dispatcher; nothing registers here yet. Main thread only.
#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

#include "services/EventListener.h"

namespace TarvexSDK::Others {

class EventManager {
 public:
  EventManager() = delete;

  template <class T>
  static void AddListener(EventListener<T>* listener) {
    std::vector<EventListenerBase*>& list = _subscribersList()[std::type_index(typeid(T))];
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
  }

  template <class T>
  static void RemoveListener(EventListener<T>* listener) {
    auto it = _subscribersList().find(std::type_index(typeid(T)));
    if (it == _subscribersList().end()) return;
    std::erase(it->second, static_cast<EventListenerBase*>(listener));
    if (it->second.empty()) _subscribersList().erase(it);
  }

  // Listeners may remove themselves while they hear the event.
  template <class T>
  static void TriggerEvent(const T& event) {
    auto it = _subscribersList().find(std::type_index(typeid(T)));
    if (it == _subscribersList().end()) return;
    const std::vector<EventListenerBase*> listeners = it->second;
    for (EventListenerBase* listener : listeners) {
      if (SubscriptionExists(std::type_index(typeid(T)), listener)) dynamic_cast<EventListener<T>*>(listener)->OnEvent(event);
    }
  }

  static bool SubscriptionExists(std::type_index type, const EventListenerBase* receiver);

 private:
  static std::map<std::type_index, std::vector<EventListenerBase*>>& _subscribersList();
};

// The registry's shortcuts, for a listener to start and stop hearing a type.
class EventRegister {
 public:
  EventRegister() = delete;
  template <class T>
  static void EventStartListening(EventListener<T>* listener) {
    EventManager::AddListener<T>(listener);
  }
  template <class T>
  static void EventStopListening(EventListener<T>* listener) {
    EventManager::RemoveListener<T>(listener);
  }
};

}  // namespace TarvexSDK::Others
