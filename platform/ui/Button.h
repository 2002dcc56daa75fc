#pragma once
// A button: clicks (down and up over it) call its onClick listeners when it is interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does, for code that presses the button itself.
  void Press();
  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
