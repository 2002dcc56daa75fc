/*
 * Declares the component that binds pointer events to calls. Its overrides name their event type
 * and hand over to Fire, so data entries and code listeners share one route. AddListener gives out
 * the id that RemoveListener needs. The entry's codec lets entries be read from and written to
 * JSON.
 */
#pragma once
// Pointer events of an element bound to calls in data (or listeners in code):
//
//   {"type": "EventTrigger", "triggers": [{"eventID": "PointerDown", "callback": [{"target": ..., "method": "Move"}]}]}
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, PointerStay, BeginDrag, Drag, EndDrag };

// As it implements all nine handler interfaces, an enabled trigger takes a pointer event even when
// it has no entry or listener for it. The search up the parents stops here, so a click handler on
// a parent gets no click from this element.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerStayHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UiEvent<> callback;
    void Fields(FieldVisitor& f);
  };
  std::vector<Entry> triggers;

  // Code listeners see the event's data.
  int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);
  // An id that is not in the list is ignored, so removing a listener twice does no harm.
  void RemoveListener(int id);
  void RemoveAllListeners();

  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnPointerStay(PointerEventData& e) override { Fire(EventTriggerType::PointerStay, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
  void Fields(FieldVisitor& f) override;

 private:
  void Fire(EventTriggerType type, PointerEventData& e);
  struct Listener {
    int id;
    EventTriggerType type;
    std::function<void(PointerEventData&)> fn;
  };
  std::vector<Listener> listeners_;
  // Counts up from 1 and is not set back by RemoveAllListeners, so an old id does not match a
  // listener added later.
  int nextId_ = 1;
};

template <>
struct FieldCodec<EventTrigger::Entry> {
  static bool Read(const nlohmann::json& j, EventTrigger::Entry& value, LoadContext& ctx);
  static nlohmann::json Write(const EventTrigger::Entry& value, WriteContext& ctx);
};

}  // namespace engine
