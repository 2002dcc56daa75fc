/*
 * Gives a ghost one death that pays its score and turns it from an animated body into a falling
 * one.
 */
#include "enemies/Ghost.h"

#include "core/GameData.h"
#include "hero/ScoreObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"

void Ghost::Fields(engine::FieldVisitor& f) {
  f("anim", anim);
  f("rb", rb);
  f("score", score);
}

void Ghost::Awake() {
  // A handle that is already set wins over the component on the same object.
  if (!anim) anim = GetComponent<engine::Animator>();
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void Ghost::DieGhost() {
  if (isDie) return;
  isDie = true;
  // A ScoreObject's value takes precedence over the ghost's own `score` field.
  const ScoreObject* s = GetComponent<ScoreObject>();
  GameData::scores += static_cast<float>(s ? s->score : score);
  if (engine::Animator* a = anim.Get()) a->Play("die");
  if (engine::Rigidbody2D* body = rb.Get()) {
    body->velocity = {};
    body->SetKinematic(false);
    body->gravityScale = 4.0f;
  }
}
