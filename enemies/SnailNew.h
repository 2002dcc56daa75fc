#pragma once
// The shell enemy of the newer levels, with probes and a state machine of its own: it walks and
// turns at walls and ledges, a stomp makes it a still shell, a second stomp or a kick sends the
// shell sliding, and a still shell walks again after 4 s. A sliding shell knocks off classic
// enemies, hurts hit-point enemies and bosses and kills other shell enemies in its way.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/physics/Physics2D.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine
class BrumoPlayerController;
class EnemyBaseAnimatorComponent;

class SnailNew final : public engine::Component {
 public:
  enum class STATE { RUNNING = 0, BOOST = 1, IDLE = 2, DIE = 3 };

  // The hero and the shells meet within this distance; beyond it the shell sleeps.
  static constexpr float kActRange = 14.0f;
  static constexpr float kBehindDistance = 8.0f;
  static constexpr float kStompRange = 2.0f;
  static constexpr float kFallOutY = -9.0f;
  static constexpr float kWakeSeconds = 4.0f;
  static constexpr float kSlideGravity = 25.0f;

  engine::LayerMask lmPlayer;
  engine::LayerMask lmEnemy;
  engine::LayerMask lmMap;
  engine::LayerMask lmBoss;
  float moveSpeed = 0.7f;
  STATE snailState = STATE::RUNNING;
  int totalHit = 2;
  float turboMove = 7.0f;
  engine::Handle<engine::Rigidbody2D> rig2D;
  // The x scale: positive faces and walks left.
  float flip = 1.0f;
  bool checkHitSnail = false;
  engine::Handle<EnemyBaseAnimatorComponent> animator;
  std::vector<engine::Handle<engine::Transform>> childsTransform;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<BrumoPlayerController> brumoPlayerController;
  int score = 0;
  float timeCountDown = 0.0f;
  engine::Color color = engine::Color::black();
  float timeReAttack = 0.0f;
  bool canAttack = true;
  float timeBoostCountdown = 0.0f;
  engine::Vector2 vDir;

  // Probe results of the last physics step.
  engine::RaycastHit2D hitDown, hitBoostKick, hitBackKick, hitStomp1, hitStomp2, hitStomp3, hitFront, hitAfter,
      hitEnemy, hitBoss, hitWall, hitGroundUnder, hitGroundAhead;

  // Knocked off once: flips over, falls out of the level and scores.
  void DieByBullet();
  void SnailTurnBack();
  void TurboBost() {}

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Probe(engine::Vector3 p, float sx, bool nearHero);
  // The stomp, the touch and the kick of this step; false when the step ends there.
  bool HeroChecks(BrumoPlayerController& hero);
  void KickTest(BrumoPlayerController& hero);
  void WallsLedgesEnemies();
  void Enter(STATE s, const char* why);
};

template <>
struct engine::EnumNames<SnailNew::STATE> {
  static const std::vector<std::pair<std::string_view, SnailNew::STATE>>& Table();
};
