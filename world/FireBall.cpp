/*
 * Moves a ball up and down between its start height and -1, with isMoveUp as the remembered
 * direction. Start fixes the speed and the lower turning point, Update picks the direction and
 * Move applies it. A touch by the hero goes to the shared hurt code.
 */
#include "world/FireBall.h"

#include <cmath>

#include "core/SoundBase.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HazardHurt.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "world/GameController.h"

void FireBall::Start() {
  speed = engine::Random::Range(2.5f, 5.0f);
  vCurrentPos = transform()->position();
  isMoveUp = true;
}

void FireBall::Update() {
  GameController* gc = GameController::Instance.Get();
  engine::Transform* hero = gc ? gc->gPlayer.Get() : nullptr;
  if (!hero || std::fabs(hero->position().x - transform()->position().x) > 7.0f) return;
  const float y = transform()->position().y;
  if (y >= -1.0f) isMoveUp = false;
  // From a start below -1 the flag is false here just after a fall, so the clip sounds once per
  // return and not on the first jump.
  if (y <= vCurrentPos.y) {
    // Leaving the lava again.
    if (!isMoveUp) {
      SoundBase::PlayOwnClip(*this);
    }
    isMoveUp = true;
    Move(1.0f);
  } else {
    Move(isMoveUp ? 1.0f : -1.0f);
  }
}

void FireBall::Move(float dir) {
  const engine::Vector3 up = transform()->up();
  const float step = dir * speed * engine::Time::deltaTime();
  transform()->Translate({up.x * step, up.y * step, up.z * step});
  auto& scale = transform()->localScale;
  // The sign is rebuilt from fabs on each call, so moving the same way twice does not flip the
  // ball back.
  scale.SetY(dir > 0.0f ? std::fabs(scale.y) : -std::fabs(scale.y));
}

void FireBall::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || go->tag != "BrumoPlayer") return;
  HurtHeroRule rule;
  rule.fireCountsAsPowered = false;
  HurtHeroByHazard(BrumoPlayerController::Instance.Get(), "FireBall", rule);
}
