/*
 * Finds which object in a chain of parents takes an event, and delivers the event there.
 * HandlersOn lists the enabled components of one active object that implement a handler interface,
 * GetEventHandler climbs from the starting object until that list is not empty, and
 * ExecuteHierarchy runs the call on that object's handlers.
 */
#pragma once
// Template parts of EventSystem.h.
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

namespace eventdetail {
template <class Handler>
std::vector<Handler*> HandlersOn(GameObject* go) {
  std::vector<Handler*> out;
  if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return out;
  for (const auto& c : go->Components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
  }
  return out;
}
}  // namespace eventdetail

template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
  for (GameObject* go = start; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
    if (!eventdetail::HandlersOn<Handler>(go).empty()) return go;
  }
  return nullptr;
}

template <class Handler>
GameObject* ExecuteHierarchy(GameObject* start, const std::function<void(Handler&)>& call) {
  GameObject* go = GetEventHandler<Handler>(start);
  if (!go) return nullptr;
  // Handles, since a handler may destroy the object or its other components.
  std::vector<Handle<Component>> handlers;
  for (const auto& c : go->Components()) {
    if (!c->IsDestroyed() && c->enabled() && dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
  }
  // Each handle is checked again right before its call: an earlier handler in this loop may have
  // destroyed, disabled or deactivated what comes next.
  for (const Handle<Component>& h : handlers) {
    Component* c = h.Get();
    if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
    call(*dynamic_cast<Handler*>(c));
  }
  return go;
}

}  // namespace engine
