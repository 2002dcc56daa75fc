/*
 * Turns pointer events into calls set up in data and into calls of code listeners. Fire first
 * invokes the data entries of the matching type, which get no event data, and then the listeners,
 * which do. The rest reads and writes the entries and keeps the listener list.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/engine/Fields.h"

namespace engine {

template <>
struct EnumNames<EventTriggerType> {
  static const std::vector<std::pair<std::string_view, EventTriggerType>>& Table() {
    static const std::vector<std::pair<std::string_view, EventTriggerType>> t{
        {"PointerEnter", EventTriggerType::PointerEnter}, {"PointerExit", EventTriggerType::PointerExit},
        {"PointerDown", EventTriggerType::PointerDown},   {"PointerUp", EventTriggerType::PointerUp},
        {"PointerClick", EventTriggerType::PointerClick}, {"PointerStay", EventTriggerType::PointerStay},
        {"BeginDrag", EventTriggerType::BeginDrag},       {"Drag", EventTriggerType::Drag},
        {"EndDrag", EventTriggerType::EndDrag}};
    return t;
  }
};

void EventTrigger::Entry::Fields(FieldVisitor& f) {
  f("eventID", eventID);
  f("callback", callback);
}

bool FieldCodec<EventTrigger::Entry>::Read(const nlohmann::json& j, EventTrigger::Entry& value, LoadContext& ctx) {
  // Success means that reading this entry added no error to the context; errors counted earlier do
  // not fail it.
  const int before = ctx.ErrorCount();
  ReadFields(value, j, ctx, "EventTrigger entry");
  return ctx.ErrorCount() == before;
}

nlohmann::json FieldCodec<EventTrigger::Entry>::Write(const EventTrigger::Entry& value, WriteContext& ctx) {
  return WriteFields(const_cast<EventTrigger::Entry&>(value), ctx);
}

int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
  const int id = nextId_++;
  listeners_.push_back(Listener{id, type, std::move(listener)});
  return id;
}

void EventTrigger::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void EventTrigger::RemoveAllListeners() { listeners_.clear(); }

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
  // Both loops run over copies, since a callback may add or remove entries or listeners. A
  // listener removed by an earlier one during the same event is still called this time.
  for (const Entry& entry : std::vector<Entry>(triggers)) {
    if (entry.eventID == type) entry.callback.Invoke();
  }
  for (const Listener& l : std::vector<Listener>(listeners_)) {
    if (l.type == type) l.fn(e);
  }
}

void EventTrigger::Fields(FieldVisitor& f) { f("triggers", triggers); }

}  // namespace engine
