#pragma once
// The hero's main component on the hero object: body, state, power timers, the per-frame hero
// step, the fire-bomb pool and the observers.
#include <string>
#include <vector>

#include "hero/IPlayerAction.h"
#include "hero/MapHidden.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneData.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace engine {
class Rigidbody2D;
class BoxCollider2D;
class CircleCollider2D;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class Text;
}  // namespace engine

class TestControllEditor;
class CloundMap;
class FunctionItem;
class PlayerDie;
class PlayerAnimatiorController;

class BrumoPlayerController final : public engine::Component {
 public:
  enum class PlayerState { NORMAL = 0, MOVE_LEFT = 1, MOVE_RIGHT = 2, SIT_DOWN = 3, MOVE_TO_CASTE = 4, MOVE_DOWN = 5, DIE = 6 };

  static inline engine::Handle<BrumoPlayerController> Instance;

  // Companion components and parts of the hero (scene).
  engine::Handle<TestControllEditor> testControll;
  engine::Handle<MapHidden> hiddenMap;
  engine::Handle<CloundMap> cloundMap;
  engine::Handle<FunctionItem> item;
  engine::Handle<PlayerDie> playerDie;
  engine::Handle<PlayerAnimatiorController> animator;
  engine::Handle<engine::Rigidbody2D> rig2d;
  engine::Handle<engine::CircleCollider2D> circle2D;
  engine::Handle<engine::BoxCollider2D> _boxCollision;
  // Materials are shared values, not scene objects: colliders wear them as shared pointers.
  std::shared_ptr<engine::PhysicsMaterial2D> pmStayMotor;
  std::shared_ptr<engine::PhysicsMaterial2D> pmCurmaterial;
  engine::Handle<engine::ParticleSystem> ps_;
  engine::Handle<engine::GameObject> bodrik;
  engine::Handle<engine::Renderer> meshBodyPlayer;
  engine::Handle<engine::SpriteRenderer> spriteHat;
  std::string hatNormal;
  std::string hatBomb;
  engine::Handle<engine::Transform> ShootPos;
  engine::Handle<engine::GameObject> ShieldImage;
  engine::TemplateRef brokenBlock, gCoin, gMush, gDiamond, gBomb, gStar;
  engine::TemplateRef objectToPool;
  int amountBullets = 0;
  std::vector<engine::Handle<engine::GameObject>> pooledBullets;
  engine::LayerMask lmEnemy;
  engine::LayerMask lmPlatform;
  engine::Handle<engine::Text> txtScoreBonus;
  engine::Vector3 vBonus;
  bool isCanEarnBonus = false;

  // Tuning.
  float speed = 1.5f;
  float jumpForce = 10.0f;
  float jumpTime = 0.35f;
  float jumpTrampoline_ = 14.0f;

  // Run state.
  PlayerState playerState = PlayerState::NORMAL;
  bool grounded = false;
  float curGravity = 0.0f;
  engine::Vector3 vPos;
  bool immotal = false;
  float timeImmotal = 0.0f;
  bool isBlink = false;
  bool isHaveImmortal = false;
  float timeShieldCountDown = 0.0f;
  bool chekHitBoss = false;
  bool checkHitGrounded = false;
  bool checkHitUp = false;
  engine::Handle<engine::GameObject> gEnemyCollision;
  bool isFly = false;
  bool isSit = false;
  bool isJump = false;
  float jumpTimeCounter = 0.0f;
  bool isShootAgain = true;
  bool isRight = true;
  bool isAutoMove = false;
  bool isMoveToCastle = false;
  std::string _strMinus;
  engine::RaycastHit2D hitEnemy1, hitEnemy2, hitEnemy3, hitAH1, hitAH2, hitAH3, hitUP1;
  // Waits, in seconds: the stomp lock, the throw cool-down and the throw pose.
  float wCheckImortal = 0.5f;
  float wCheckShootAgain = 0.05f;
  float wCheckShoot1 = 0.05f;

  bool isAlive() const { return playerState != PlayerState::DIE; }
  engine::Vector3 playerPosition() const;
  void SetPlayerPosition(engine::Vector3 p);
  void ResetPlayerPos();
  void SetHatNormal();
  void SetHatBomb();
  bool isGrounded() const { return grounded; }
  static bool InUnderWaterMap();
  engine::GameObject* GetPooledObject();

  void AddIPlayerAction(IPlayerAction* playerAction);
  void RemoveIPlayerAction(IPlayerAction* playerAction);
  void onReSpawn();
  void onMoveForward();
  void onMoveBackward();
  void onSitDown();
  void onStartJump();
  void onStartSwim();
  void onEnterTeleportPortal();
  void onExitTeleportPortal();
  void onDie();

  void PlayerMoveLeft();
  void PlayerMoveRight();

  // Movement.
  void MovePlayer(float dirX);
  void MrOnPointerDown();
  void MrOnPointerUp();
  void Sit_ButtonDown();
  void Sit_ButtonUp();
  void PlayerSit(bool isSitdown);
  void PlayerFly();
  void JumpEnemy();
  void JumpEnemyStone();
  void ForceJumpEnemy();
  void JumpTrampoline();
  // The throw routine; the caller starts it on its own component.
  engine::Coroutine CheckShootAgain();
  void Shoot();

  // Ground and enemy checks.
  bool Grounded();
  void CheckHitDown();
  void CheckDownEnemy(engine::GameObject* gEnemy);
  void CheckHitUp();
  void CheckHitAhead();
  // Tags of the contacts that the head and side tests answer.
  static bool IsEnemyContact(const engine::GameObject* go);

  // A paid shot is taken only when it will throw: the cool-down is over and a bomb is free.
  bool CanThrowNow();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  // The hero's outcomes of the enemy tests: the three shrinks differ only on the castle walk,
  // when SetPlayerNormal does nothing.
  void FullShrink();
  void Shrink();
  void BareShrink();
  void Death();
  void MeetYetiBody(engine::GameObject* go, bool shield);
  bool Powered() const;

  void HeroStep();
  void HoldJumpAndSwim();
  void JumpStart();
  void SwimStroke();
  void SetBodyVisible(bool on);
  engine::Coroutine CheckImmortal();
  engine::Coroutine Blink(float seconds);

  std::vector<IPlayerAction*> _playerActions;
  engine::CoroutineHandle blinkRoutine_;
};
