#pragma once
// What the hero's own contacts mean: instant deaths, hazards, the fire flower and the star, the
// camera border, the boss arena, a flier's head, boss stones; coins from blocks; and the finish at
// the flag pole with the slide and the walk into the castle.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class AudioSource;
class Collider2D;
class Collision2D;
class GameObject;
}  // namespace engine
class BrumoPlayerController;

class BrumoAction final : public engine::Component {
 public:
  static inline engine::Handle<BrumoAction> instance;

  // Scene.
  engine::Handle<engine::AudioSource> audio;
  engine::Handle<engine::GameObject> particleWin;
  // How fast the pole-bonus label rises, units per second.
  float bonusLabelSpeed = 3.5f;

  // Run state.
  engine::Handle<BrumoPlayerController> brumoController;
  bool check = false;
  bool moveFinish = false;
  bool moveCastle = false;
  // Ground height at the finish ("posGroundFinish").
  float y = 0.0f;
  // Raised with 1 when a block releases a coin; this component's coin label listens while enabled.
  std::function<void(int)> evAddCoin;

  // What a collision with that object means (the collision callback's body).
  void CollisionEntered(engine::GameObject* other);
  void InitCoinFromBlock(engine::Vector3 vPos);
  void Instance_evBuyCoin(int coins);
  void MoveDown();
  void MoveFinish();
  void SetStarFinish();
  // The hero is sliding down the pole.
  bool sliding() const { return sliding_; }

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  BrumoPlayerController* Hero();
  void Hazard(engine::GameObject* go);
  void EatFlower(engine::GameObject* go);
  void EatStar(engine::GameObject* go);
  void BossStoneCollision(engine::GameObject* go);
  void FlagPoleCheck(engine::GameObject* go);
  void EarnPoleBonus(engine::GameObject* segment);
  void CastleFinish();

  bool sliding_ = false;
};
