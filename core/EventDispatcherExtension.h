#pragma once
// The shortcuts every poster and listener goes through. Each forwards to the dispatcher of the
// current scene and makes it when there is none, removal included; the component passed first is
// not used.
#include <any>

#include "core/EventCallback.h"
#include "core/EventID.h"
#include "platform/engine/Component.h"

class EventDispatcherExtension final {
 public:
  EventDispatcherExtension() = delete;

  static void RegisterListener(const engine::Component* listener, EventID eventID, EventCallback callback);
  static void PostEvent(const engine::Component* listener, EventID eventID, const std::any& param);
  static void PostEvent(const engine::Component* sender, EventID eventID);
  static void RemoveListener(const engine::Component* sender, EventID eventID, const EventCallback& callback);
};
