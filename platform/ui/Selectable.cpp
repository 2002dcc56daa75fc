/*
 * Keeps the pressed and hovered state of a control and shows it on the target graphic as a tint
 * and a press scale. Pointer events record the state and call UpdateVisual, which derives the look
 * afresh from the state and from IsInteractable. LateUpdate repeats this, so a canvas group that
 * changes above the control shows without any call to it.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

template <>
struct EnumNames<Selectable::Transition> {
  static const std::vector<std::pair<std::string_view, Selectable::Transition>>& Table() {
    static const std::vector<std::pair<std::string_view, Selectable::Transition>> t{
        {"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}};
    return t;
  }
};

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Drops the press, so the control doesn't look held down when it is made interactable again.
  if (!on) pressed_ = false;
  UpdateVisual();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroupsInteractable(gameObject()); }

// Not interactable wins over pressed, and pressed over hovered. The multiplier applies to alpha as
// well.
Color Selectable::CurrentTint() const {
  Color c = colors.normalColor;
  if (!IsInteractable()) {
    c = colors.disabledColor;
  } else if (pressed_) {
    c = colors.pressedColor;
  } else if (hovered_) {
    c = colors.highlightedColor;
  }
  const float m = colors.colorMultiplier;
  return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::UpdateVisual() {
  Graphic* g = targetGraphic.Get();
  if (g && transition == Transition::ColorTint) g->SetTint(CurrentTint());
  if (g && pressedScale != 1.0f) {
    Transform* t = g->transform();
    const bool want = pressed_ && IsInteractable();
    // scaled_ makes repeated calls harmless: the rest scale is taken once per press, so a
    // pressedScale of 0.9 stays 0.9 instead of shrinking to 0.81 on the next frame.
    if (want && !scaled_) {
      restScale_ = t->localScale;
      t->localScale = restScale_ * pressedScale;
      scaled_ = true;
    } else if (!want && scaled_) {
      t->localScale = restScale_;
      scaled_ = false;
    }
  }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  // Recorded even when the control is not interactable; the tint and the scale check that
  // themselves.
  pressed_ = true;
  UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  pressed_ = false;
  UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateVisual();
}

void Selectable::Awake() {
  if (!targetGraphic.IsSet()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateVisual(); }

// Clears the state before the update, so the press scale is undone and no old press or hover
// returns on enabling.
void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  UpdateVisual();
}

void Selectable::LateUpdate() { UpdateVisual(); }

void Selectable::Fields(FieldVisitor& f) {
  f("interactable", interactable_);
  f("transition", transition);
  f("normalColor", colors.normalColor);
  f("highlightedColor", colors.highlightedColor);
  f("pressedColor", colors.pressedColor);
  f("selectedColor", colors.selectedColor);
  f("disabledColor", colors.disabledColor);
  f("colorMultiplier", colors.colorMultiplier);
  f("pressedScale", pressedScale);
  f("targetGraphic", targetGraphic);
}

}  // namespace engine
