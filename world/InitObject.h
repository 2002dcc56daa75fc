#pragma once
// The one maker of what blocks release: debris, the star power-up, the mushroom, the fire flower
// and the diamond, copied from the hero's templates at the block that was hit.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class BrumoPlayerController;
namespace engine {
class GameObject;
}

class InitObject final : public engine::Component {
 public:
  static inline engine::Handle<InitObject> instance;

  engine::Handle<BrumoPlayerController> brumoController;

  // Returns the debris group, so the caller can dress the copy (never the template).
  engine::GameObject* InitBrokenBlock(engine::Vector3 vPos);
  void InitShield(engine::Vector3 vPos);
  void InitMush(engine::Vector3 vPos);
  void InitDiamond(engine::Vector3 vPos);
  void InitBomb(engine::Vector3 vPos);
  // The mushroom kind: the fire flower for a big hero, the mushroom for a small one.
  void InitMushOrBomb(engine::Vector3 vPos);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;

 private:
  BrumoPlayerController* LiveHero() const;
};
