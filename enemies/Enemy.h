#pragma once
// The plain enemy of the level templates: walkers, fliers, swimmers, jumpers, frogs and shelled
// walkers. Wakes near the hero, walks and turns, keeps its physics layer, hurts the hero from its
// front and carries the stomp death (Die) and the knock-off death (Die2). Shells: turboBoots.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine
class BrumoPlayerController;
class ScoreObject;

class Enemy final : public engine::Component {
 public:
  enum class ENEMY_TYPE { BOSS = 0, FLY = 1, WALK = 2, SWIM = 3, JUMP = 4, FROG = 5 };
  enum class BOSS_TYPE { MOVE = 0, FLY = 1, STAND = 2 };
  enum class ARMOR_TYPE { NO = 0, HAVE = 1, DANGER = 2 };
  enum class ENEMY_STATE { RUNNING = 0, DIE = 1, NORMAL = 2, DIE2 = 3, HAS_SHOOT = 4, JUMPPING = 5 };
  enum class TURBOR_BOOTS { NORMAL = 0, BOOTS = 1, ACTIVE = 2, DEACTIVE = 3 };
  enum class HAVE_BOOTS { NO = 0, YES = 1 };

  // Distances of the activity window and of the switch-off behind the hero.
  static constexpr float kWakeDistance = 10.0f;
  static constexpr float kBehindDistance = 8.0f;
  static constexpr float kFallOutY = -9.0f;

  bool isTurtle = false;
  HAVE_BOOTS haveBoots = HAVE_BOOTS::NO;
  ENEMY_TYPE enemyType = ENEMY_TYPE::BOSS;
  TURBOR_BOOTS turboBoots = TURBOR_BOOTS::NORMAL;
  ENEMY_STATE enemyState = ENEMY_STATE::RUNNING;
  BOSS_TYPE bossType = BOSS_TYPE::MOVE;
  ARMOR_TYPE armorType = ARMOR_TYPE::NO;
  float speed = 0.7f;
  int totalHit = 1;
  // The object's x scale: positive faces and walks left, negative right.
  float flip = 1.0f;
  engine::Handle<engine::Animator> anim;
  bool canMove = true;
  engine::Handle<engine::Rigidbody2D> rig;
  bool isBulletBack = false;
  bool isFlyingFish = false;
  engine::LayerMask lmEnemy;
  engine::LayerMask lmPlayer;
  engine::LayerMask lmMap;
  engine::LayerMask lmFishTurnBack;
  // Resting height of a walker, taken when it first stands on the ground awake; a walker lifted
  // above it (a block bumped under it) is knocked off.
  engine::Vector3 curPos;
  float fishSpeed = 0.7f;
  engine::Handle<engine::Transform> groundCheck;
  engine::Handle<engine::Transform> groundCheck1;
  engine::Handle<engine::Transform> trCheckMoveBack;
  bool isMoveBack = false;
  bool isCheckDistance = true;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<BrumoPlayerController> brumo;
  bool envEnemy = false;
  engine::Handle<ScoreObject> score;
  float timeToJump = 0.0f;
  bool isJumpUp = false;
  engine::Vector2 vDir;
  // Speed of a kicked shell, units per second; the kick only turns the shell, this moves it.
  float turboSpeed = 5.0f;
  // How far above its resting height a grounded walker may be before it counts as bumped.
  float bumpHeight = 0.25f;

  void Die();
  void Die2();
  void CheckTurnBack(engine::Transform* trPlayer, engine::Transform* trTarget);
  void TurboMove();
  void EnemyTurnBack();
  void Flip(float flip_, float x);
  void SafeRemove();
  // The shell stomp of a hero landing on a shell with armour HAVE: clears the latch, takes a hit
  // and moves the shell state on. `hero` is the transform the shell slides away from.
  void JumpUpSnail(engine::Transform* hero);

  // Wall probe towards the "groundCheck" child on the layers "Map", then "Platform".
  bool isGround() const;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  float timeReSpawm = 0.0f;
  bool hitCheckFrog = false;
  bool hitFishTurnBack = false;
  bool isStillMove = false;
  float curPosY = 0.0f;
  float timeCountDown = 0.0f;
  bool hitAheadSnail_ = false;
  engine::Vector2 vSnailMoveDir;
  bool hasRestHeight_ = false;

  void Turn();
  void TurnTest();
  void RecordMoveBack();
  void FrogStep();
  void FrogFlip();
  void FrontCheck();
  void SetAirLayer(int layer);
  void PlayDie();
  void PlayKilledSound();
  void AddScore();
  engine::Vector3 HeroPosition() const;
  float PlayerObjectX() const;
  bool Line(engine::Vector2 from, engine::Vector2 to, int mask) const;
};

template <>
struct engine::EnumNames<Enemy::ENEMY_TYPE> {
  static const std::vector<std::pair<std::string_view, Enemy::ENEMY_TYPE>>& Table();
};
template <>
struct engine::EnumNames<Enemy::BOSS_TYPE> {
  static const std::vector<std::pair<std::string_view, Enemy::BOSS_TYPE>>& Table();
};
template <>
struct engine::EnumNames<Enemy::ARMOR_TYPE> {
  static const std::vector<std::pair<std::string_view, Enemy::ARMOR_TYPE>>& Table();
};
template <>
struct engine::EnumNames<Enemy::ENEMY_STATE> {
  static const std::vector<std::pair<std::string_view, Enemy::ENEMY_STATE>>& Table();
};
template <>
struct engine::EnumNames<Enemy::TURBOR_BOOTS> {
  static const std::vector<std::pair<std::string_view, Enemy::TURBOR_BOOTS>>& Table();
};
template <>
struct engine::EnumNames<Enemy::HAVE_BOOTS> {
  static const std::vector<std::pair<std::string_view, Enemy::HAVE_BOOTS>>& Table();
};
