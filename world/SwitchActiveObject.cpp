/*
 * An endless coroutine swaps which of the two objects is active. It starts on enable and is
 * stopped on disable, so enabling again does not leave two loops running.
 */
#include "world/SwitchActiveObject.h"

#include "platform/engine/GameObject.h"

void SwitchActiveObject::Fields(engine::FieldVisitor& f) {
  f("switchTime", switchTime);
  f("firstObject", firstObject);
  f("secondObject", secondObject);
}

void SwitchActiveObject::OnEnable() { routine_ = StartCoroutine(Switch()); }

void SwitchActiveObject::OnDisable() { StopCoroutine(routine_); }

engine::Coroutine SwitchActiveObject::Switch() {
  // If the first object is missing or inactive, the second gets the first turn.
  bool first = firstObject && firstObject->activeInHierarchy();
  for (;;) {
    if (engine::GameObject* a = firstObject.Get()) a->SetActive(first);
    if (engine::GameObject* b = secondObject.Get()) b->SetActive(!first);
    first = !first;
    co_await engine::WaitForSeconds(switchTime);
  }
}
