#pragma once
// The enemy look on a skeleton: each moment is a named clip on track 0; an empty name means the
// moment has no clip.
#include <string>

#include "enemies/EnemyBaseAnimatorComponent.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"

namespace engine {
class SkeletonAnimation;
}

// The skeleton enemies' and bosses' clips name their sounds in "PlaySound" events (the clip in the
// string parameter); this plays them as sound effects, under the player's sound setting.
void PlaySkeletonSounds(engine::SkeletonAnimation& skeleton);
void PlayEnemySound(const std::string& clip);

class EnemySkeletonAnimation final : public EnemyBaseAnimatorComponent {
 public:
  std::string appear, idle, die;
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;

  void PlayAppear() override;
  void PlayDie() override;
  void PlayIdle(bool addelseset) override;
  // A straight fade of the skeleton's alpha to `aValue` over `aTime` seconds.
  void Fade(float aValue, float aTime);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

 private:
  engine::Coroutine FadeRoutine(float aValue, float aTime);
};
