#pragma once
// Base of the controls (buttons, toggles, sliders): the interactable flag and the colour of the
// target graphic by state. A control that is not interactable takes pointer events without
// acting on them and shows the disabled tint, (120, 104, 104) of 255; a disabled component
// takes no events at all and keeps its look. Pressing one makes it the selected object.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{120.0f / 255.0f, 104.0f / 255.0f, 104.0f / 255.0f, 1.0f};
  float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The press effect: the target graphic's object is scaled by this while pressed (1: none).
  float pressedScale = 1.0f;
  // The graphic that shows the state; the object's own graphic when unset.
  Handle<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, and every enclosing canvas group lets it be used.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && isActiveAndEnabled(); }
  bool IsHighlighted() const { return hovered_ && isActiveAndEnabled(); }

  // The colour the target graphic is tinted with now.
  Color CurrentTint() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Fields(FieldVisitor& f) override;

 protected:
  void UpdateVisual();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  bool scaled_ = false;
  Vector3 restScale_{1, 1, 1};
};

}  // namespace engine
