/*
 * Hands registrations, posts and removals to EventDispatcher::Instance(), where an exception from
 * a listener is logged and does not reach the poster.
 */
#include "core/EventDispatcherExtension.h"

#include <utility>

#include "core/EventDispatcher.h"

void EventDispatcherExtension::RegisterListener(const engine::Component*, EventID eventID, EventCallback callback) {
  EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

void EventDispatcherExtension::PostEvent(const engine::Component*, EventID eventID, const std::any& param) {
  EventDispatcher::Instance().PostEvent(eventID, param);
}

void EventDispatcherExtension::PostEvent(const engine::Component*, EventID eventID) {
  EventDispatcher::Instance().PostEvent(eventID, std::any{});
}

// Matching is by owner and handler, so a callback bound afresh from the same pair takes out the
// stored one.
void EventDispatcherExtension::RemoveListener(const engine::Component*, EventID eventID,
                                              const EventCallback& callback) {
  EventDispatcher::Instance().RemoveListener(eventID, callback);
}
