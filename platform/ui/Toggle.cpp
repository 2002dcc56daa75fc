/*
 * Switches toggles and keeps a group to one lit toggle. Clicks and both setters end in
 * Toggle::Set, which stores the state, updates the graphic, has the group turn its others off and
 * then invokes the event. The group keeps no member list: it searches the toggles and compares
 * their group handles.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) {
    // An unchanged state still refreshes the graphic, but reaches neither the group nor the
    // listeners.
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
    return;
  }
  ToggleGroup* grp = group.Get();
  // The last one on in a group that doesn't allow none stays on.
  if (!on && grp && !grp->allowSwitchOff && notify) {
    // With A on and B off, a click on A finds no other lit toggle and returns, so A stays on.
    bool otherOn = false;
    for (Toggle* t : FindObjectsOfType<Toggle>()) {
      if (t != this && t->group.Get() == grp && t->isOn()) otherOn = true;
    }
    if (!otherOn) return;
  }
  // Stored before the group and the listeners are called, so both read the new state.
  isOn_ = on;
  if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
  if (on && grp) grp->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Loading writes isOn_ directly without passing through Set, so the graphic is matched to it
  // here.
  if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

void Toggle::Fields(FieldVisitor& f) {
  Selectable::Fields(f);
  f("isOn", isOn_);
  f("graphic", graphic);
  f("group", group);
  f("onValueChanged", onValueChanged);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  for (Toggle* t : FindObjectsOfType<Toggle>()) {
    // Silent, so the toggles switched off here invoke no onValueChanged.
    if (t != toggle && t->group.Get() == this && t->isOn()) t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : FindObjectsOfType<Toggle>()) {
    if (t->group.Get() == this && t->isOn()) return true;
  }
  return false;
}

void ToggleGroup::Fields(FieldVisitor& f) { f("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
