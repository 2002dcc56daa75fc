/*
 * Delivers posted events to the callbacks stored under their id. Instance, HasInstance and Awake
 * find the dispatcher through Current, which empties and drops one whose scene is no longer the
 * active one, so its callbacks do not carry over. Awake and OnDestroy keep the static handle in
 * step with the component's life.
 */
#include "core/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

std::string_view EventName(EventID id) {
  for (const auto& [name, value] : EnumNames<EventID>::Table()) {
    if (value == id) return name;
  }
  return "?";
}

}  // namespace

EventDispatcher* EventDispatcher::Current() {
  EventDispatcher* d = s_instance.Get();
  if (!d) return nullptr;
  const int scene = d->gameObject()->sceneId();
  if (scene != -1 && scene != Engine::Get().ActiveSceneId()) {
    // Its scene is gone; nothing registered there may be called in this one.
    d->ClearAllListener();
    // Released before Destroy, so that OnDestroy of the old component fails its identity test and
    // cannot clear the handle of a newer dispatcher.
    s_instance = nullptr;
    d->gameObject()->SetActive(false);
    Destroy(d->gameObject());
    return nullptr;
  }
  return d;
}

EventDispatcher& EventDispatcher::Instance() {
  if (EventDispatcher* d = Current()) return *d;
  GameObject* go = Engine::Get().CreateGameObject("Singleton - EventDispatcher");
  EventDispatcher* d = go->AddComponent<EventDispatcher>();
  s_instance = d;
  return *d;
}

bool EventDispatcher::HasInstance() { return Current() != nullptr; }

void EventDispatcher::Awake() {
  EventDispatcher* live = Current();
  if (live && live != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
}

void EventDispatcher::OnDestroy() {
  if (s_instance.Get() != this) return;
  ClearAllListener();
  s_instance = nullptr;
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
  std::vector<EventCallback>& list = _listeners[eventID];
  if (callback) list.push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) return;
  if (it->second.empty()) {
    _listeners.erase(it);
    return;
  }
  // Registrations made or taken out by the callbacks count from the next post on.
  const std::vector<EventCallback> snapshot = it->second;
  // The loop walks the copy because a callback may change or erase the stored list. One taken out
  // midway still runs in this post, unless its owner is destroyed.
  for (const EventCallback& callback : snapshot) {
    try {
      callback.Invoke(param);
    } catch (const std::exception& e) {
      Debug::LogError(fmt::format("listener of event {} failed: {}", EventName(eventID), e.what()));
    } catch (...) {
      Debug::LogError(fmt::format("listener of event {} failed", EventName(eventID)));
    }
  }
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) return;
  std::vector<EventCallback>& list = it->second;
  // The backward search finds the newest match, and next(last).base() turns the reverse iterator
  // into a forward one at the same element. With A, B, A stored, removing A erases index 2.
  auto last = std::find(list.rbegin(), list.rend(), callback);
  if (last != list.rend()) list.erase(std::next(last).base());
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }
