/*
 * Turns a click of button 0 or a direct Press() into onClick, provided the button is active,
 * enabled and interactable then.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Fields.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Fields(FieldVisitor& f) {
  Selectable::Fields(f);
  f("onClick", onClick);
}

}  // namespace engine
