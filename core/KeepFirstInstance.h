#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// For players that live across scenes: the first copy publishes itself and survives scene
// changes; a later copy, brought by the next scene, removes its own object.
template <class T>
void KeepFirstInstance(engine::Handle<T>& instance, T* self) {
  if (!instance) {
    engine::Component::DontDestroyOnLoad(self->gameObject());
    instance = self;
  } else if (instance.Get() != self) {
    engine::Component::Destroy(self->gameObject());
  }
}
