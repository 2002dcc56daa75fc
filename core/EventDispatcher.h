#pragma once
// The in-process event bus of a scene: a poster names an EventID and may pass one argument, and
// every callback registered for that id is called at once, inside the poster's call. The bus is a
// component on an object of its own, made on first use in a scene; it dies with that scene and
// takes every registration with it.
#include <any>
#include <map>
#include <vector>

#include "core/EventCallback.h"
#include "core/EventID.h"
#include "platform/engine/Component.h"

class EventDispatcher final : public engine::Component {
 public:
  // The dispatcher of the current scene, made when there is none.
  static EventDispatcher& Instance();
  // A live dispatcher exists in the current scene; makes nothing.
  static bool HasInstance();

  // Appends the callback to the id's list (the key is added even for an empty callback, which
  // adds nothing). The same callback registered twice is called twice.
  void RegisterListener(EventID eventID, EventCallback callback);
  // Calls the id's callbacks in registration order with `param`, from the list as it stood when
  // the post began. A callback that throws is logged and the others still run. A key with an
  // empty list is dropped; an unknown id does nothing.
  void PostEvent(EventID eventID, const std::any& param = {});
  // Takes out the last registration equal to `callback`; the key stays, even with an empty list.
  void RemoveListener(EventID eventID, const EventCallback& callback);
  // Drops every key.
  void ClearAllListener();

  // The registrations by id, as posts see them.
  const std::map<EventID, std::vector<EventCallback>>& listeners() const { return _listeners; }

  void Awake() override;
  void OnDestroy() override;

 private:
  // The live dispatcher of the current scene, or none. One left over from a scene that has
  // ended (made while that scene was torn down) is emptied and let go here.
  static EventDispatcher* Current();

  static inline engine::Handle<EventDispatcher> s_instance;
  std::map<EventID, std::vector<EventCallback>> _listeners;
};
