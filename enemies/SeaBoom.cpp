/*
 * Falls back to its own object's animator when none is assigned.
 */
#include "enemies/SeaBoom.h"

#include "platform/render/Animator.h"

void SeaBoom::Fields(engine::FieldVisitor& f) { f("anim", anim); }

void SeaBoom::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
}
