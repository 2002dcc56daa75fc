/*
 * Steps a dead enemy's alpha down frame by frame and, on the frame that reaches the threshold,
 * hides the enemy and settles its sound, score and trace.
 */
#include "enemies/EnemyFade.h"

#include <string>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/render/SkeletonAnimation.h"

namespace enemyfade {

void Step(engine::Component& enemy, engine::SkeletonAnimation* skeleton, float score, std::string_view goneEvent) {
  if (!skeleton) return;
  engine::Color c = skeleton->skeleton().color;
  // Starts from the current alpha, so the fade slows as it goes: 1.0 at a 0.02 s frame becomes 1 -
  // 0.8 * 0.04 = 0.968.
  c.a = engine::Mathf::Lerp(c.a, kFadeTarget, 2.0f * engine::Time::deltaTime());
  skeleton->skeleton().SetColor(c);
  if (c.a > kGoneAlpha) return;
  enemy.gameObject()->SetActive(false);
  SoundBase::PlayEffectClip(&SoundBase::enemy_killed);
  GameData::scores += score;
  engine::Trace::Event(std::string(goneEvent), {{"name", enemy.gameObject()->name}, {"score", score}});
}

}  // namespace enemyfade
