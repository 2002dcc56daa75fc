/*
 * SpiderHurt saves the position and layer, starts the death effects and hands over to Respawn,
 * which restores both along with full opacity. isHurt stays set until then, so another hit cannot
 * save the sunken position or layer 0 as the ones to return to.
 */
#include "enemies/Spider.h"

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

void Spider::Fields(engine::FieldVisitor& f) { f("anim", anim); }

void Spider::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
}

void Spider::SpiderHurt() {
  if (isHurt) return;
  isHurt = true;
  startPos_ = transform()->position();
  startLayer_ = gameObject()->layer;
  if (engine::Animator* a = anim.Get()) a->Play("die");
  GameData::FadeToActive(0.0f, 2.2f, gameObject());
  engine::Tweens::MoveY(transform(), startPos_.y - 5.0f, 2.0f);
  gameObject()->layer = 0;
  StartCoroutine(Respawn());
}

engine::Coroutine Spider::Respawn() {
  // Longer than the 2.2 s fade and the 2 s sinking, which would otherwise still be working against
  // the values restored here.
  co_await engine::WaitForSeconds(6.0f);
  transform()->SetPosition(startPos_);
  gameObject()->layer = startLayer_;
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color.a = 1.0f;
  isHurt = false;
}
