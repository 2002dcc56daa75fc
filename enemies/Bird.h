#pragma once
// Add-on of a flier: patrols up and down or left and right near the hero, drops an egg on each
// pass to the right, or hangs as a shielded spider that takes several hits.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine
class Enemy;
class BrumoPlayerController;

class Bird final : public engine::Component {
 public:
  enum class TypeEnemy { BIRD = 0, BEE = 1 };
  enum class MOVE_DIR { UP_DOWN = 0, LEFT_RIGHT = 1, NORMAL = 2 };

  TypeEnemy type = TypeEnemy::BIRD;
  float speed = 1.0f;
  MOVE_DIR moveDir = MOVE_DIR::UP_DOWN;
  engine::TemplateRef gEgg;
  float posX = 0.0f;
  bool isSpider = false;
  engine::Vector3 vCurrentPos;
  engine::Vector3 desPosY;
  engine::Vector3 desPosX;
  bool isMoveUp = true;
  bool isMoveLeft = true;
  int posEggFallDown = 0;
  engine::Handle<engine::Animator> anim;
  bool isAttack = false;
  bool isInGround = false;
  bool isDie = false;
  engine::Handle<engine::Rigidbody2D> rb;
  engine::Handle<Enemy> enemy;
  engine::Handle<BrumoPlayerController> brumo;
  bool isDeActive = false;
  float timeShieldCountDown = 0.0f;
  int dragAgain = 0;

  // A hit: scores, falls, loses its shield child; dies when no hits are left.
  void SpiderHurt();
  void SpiderDie();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void MoveUpDown();
  void MoveLeftRight();
  void DropEgg();
  engine::Coroutine HideLater(float seconds);
};
