/*
 * Keeps a process-wide table from event name to typed handlers and delivers events to an object's
 * components. Add fills it through the Register templates; Dispatch tries the handlers on each
 * component first, then its AnimationEventReceiver interface.
 */
#include "platform/render/AnimationEvents.h"

#include <map>
#include <memory>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
struct Entry {
  std::type_index type;
  AnimationEvents::Handler handler;
};
// Built on first use, so registration works even during static initialisation.
std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
  static std::map<std::string, std::vector<Entry>, std::less<>> table;
  return table;
}
}  // namespace

void AnimationEvents::Add(std::string name, std::type_index type, Handler handler) {
  auto& entries = Table()[std::move(name)];
  for (Entry& e : entries) {
    // One handler per type and name: the later registration wins.
    if (e.type == type) {
      e.handler = std::move(handler);
      return;
    }
  }
  entries.push_back({type, std::move(handler)});
}

bool AnimationEvents::IsRegistered(std::string_view name) { return Table().find(name) != Table().end(); }

int AnimationEvents::Dispatch(GameObject* go, const AnimationEvent& event) {
  if (!go || go->IsDestroyed()) return 0;
  // Handlers may add or remove components: hold the ones there now by handle.
  std::vector<Handle<Component>> components;
  for (const auto& c : go->Components()) {
    if (!c->IsDestroyed()) components.emplace_back(c.get());
  }
  auto it = Table().find(event.functionName);
  // Map nodes stay put when names are added, so this pointer survives handlers that register more.
  const std::vector<Entry>* entries = it == Table().end() ? nullptr : &it->second;
  int taken = 0;
  for (const Handle<Component>& h : components) {
    Component* c = h.Get();
    if (!c) continue;
    bool done = false;
    if (entries) {
      // A copy: a handler may register more (the table entry's vector could move).
      const std::vector<Entry> snapshot = *entries;
      for (const Entry& e : snapshot) {
        if (e.handler(c, event)) {
          done = true;
          break;
        }
      }
    }
    // The handle is tested again because a handler may have destroyed the component.
    if (!done && h) {
      if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) done = receiver->OnAnimationEvent(event);
    }
    if (done) ++taken;
  }
  return taken;
}

}  // namespace engine
