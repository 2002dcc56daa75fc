#pragma once
// An on/off control: a click flips it, its graphic (a check mark) shows while on, and a group lets
// only one of its toggles be on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  Handle<GameObject> graphic;  // shown while on
  Handle<ToggleGroup> group;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void Fields(FieldVisitor& f) override;

 private:
  void Set(bool on, bool notify);
  bool isOn_ = true;
};

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;
  // Turns the group's other toggles off.
  void NotifyToggleOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
