/*
 * Drives the hero each frame: Update runs HeroStep, then the flight, then the held jump or swim.
 * HeroStep refreshes grounded first, counts the shield and invulnerability timers and hands
 * contacts to the enemy checks. Input methods such as MovePlayer and MrOnPointerDown set velocity
 * and flags that the next Update works from, and the trigger callbacks only record contacts.
 * Damage code raises immotal; HeroStep alone counts it down and lowers it, and the blink and the
 * ignored layers follow it.
 */
#include "hero/BrumoPlayerController.h"

#include <algorithm>
#include <cmath>

#include "core/BGSounds.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/Bullet.h"
#include "hero/CloundMap.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerAnimatiorController.h"
#include "hero/PlayerDie.h"
#include "hero/TestControllEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "screens/UIGameController.h"
#include "services/RemoteConfigManager.h"
#include "world/GameController.h"

using engine::Physics2D;

namespace {

constexpr int kHeroLayer = 8;
constexpr float kShieldSeconds = 15.0f;
constexpr float kImmortalSeconds = 2.0f;
// Hidden for 0.2 s and visible for 0.2 s makes a cycle of 0.4 s, so about five blinks fit into
// kImmortalSeconds.
constexpr float kBlinkHalfPeriod = 0.2f;

GameController* Level() { return GameController::Instance.Get(); }

// A scene without a GameController counts as not paused, not over and not won, so the hero stays
// playable there.
bool LevelPaused() {
  GameController* gc = Level();
  return gc && gc->gameState == GameController::GAME_STATE::PAUSE;
}

bool LevelOver() {
  GameController* gc = Level();
  return gc && gc->isGameOver;
}

bool LevelWon() {
  GameController* gc = Level();
  return gc && gc->gameState == GameController::GAME_STATE::WIN;
}

// The interface may be missing (test levels, scenes without the in-level canvas): the hero still
// moves, only the highlight is skipped.
void SetImage(engine::Handle<engine::GameObject> UIGameController::*image, bool on) {
  // The argument is a pointer to member: callers name the field, and it is resolved on the live
  // interface only here, after the null test.
  UIGameController* ui = UIGameController::instance.Get();
  if (!ui) return;
  if (engine::GameObject* go = (ui->*image).Get()) go->SetActive(on);
}


}  // namespace

void BrumoPlayerController::Fields(engine::FieldVisitor& f) {
  f("testControll", testControll);
  f("hiddenMap", hiddenMap);
  f("cloundMap", cloundMap);
  f("item", item);
  f("playerDie", playerDie);
  f("animator", animator);
  f("circle2D", circle2D);
  f("pmStayMotor", pmStayMotor);
  f("pmCurmaterial", pmCurmaterial);
  f("ps_", ps_);
  f("spriteHat", spriteHat);
  f("hatNormal", hatNormal);
  f("hatBomb", hatBomb);
  f("ShootPos", ShootPos);
  f("ShieldImage", ShieldImage);
  f("brokenBlock", brokenBlock);
  f("gCoin", gCoin);
  f("gMush", gMush);
  f("gDiamond", gDiamond);
  f("gBomb", gBomb);
  f("gStar", gStar);
  f("objectToPool", objectToPool);
  f("amountBullets", amountBullets);
  f("lmEnemy", lmEnemy);
  f("lmPlatform", lmPlatform);
  f("txtScoreBonus", txtScoreBonus);
  f("speed", speed);
  f("jumpForce", jumpForce);
  f("jumpTime", jumpTime);
  f("jumpTrampoline_", jumpTrampoline_);
}

void BrumoPlayerController::Awake() {
  wCheckShootAgain = GameData::timeShootAgain;
  if (!Instance) {
    Instance = this;
  } else if (Instance.Get() != this) {
    Destroy(gameObject());
  }
  rig2d = GetComponent<engine::Rigidbody2D>();
  if (rig2d) rig2d->SetKinematic(false);
  engine::Application::SetTargetFrameRate(60);
  GameData::enableXmas = RemoteConfigManager::EnableEvent();

  // Child 1 is the everyday body, child 2 the event costume.
  engine::Transform* self = transform();
  const bool costume = GameData::BuyEvent() && GameData::enableXmas;
  // Comparing childCount with the index itself guards GetChild: index 2 needs at least three
  // children, index 1 at least two.
  engine::Transform* active = self->childCount() > (costume ? 2 : 1) ? self->GetChild(costume ? 2 : 1) : nullptr;
  engine::Transform* other = self->childCount() > (costume ? 1 : 2) ? self->GetChild(costume ? 1 : 2) : nullptr;
  if (other) other->gameObject()->SetActive(false);
  if (active) {
    bodrik = active->gameObject();
    active->gameObject()->SetActive(true);
    meshBodyPlayer = active->gameObject()->GetComponent<engine::Renderer>();
  } else {
    engine::Debug::LogError("BrumoPlayerController: the hero has no body skin child");
  }
  if (GameData::playerCanShoot) SetHatBomb();
}

void BrumoPlayerController::Start() {
  // Only a solid box is stored; trigger boxes are skipped, and if there are several solid ones the
  // last wins.
  for (auto* box : GetComponents<engine::BoxCollider2D>()) {
    if (!box->isTrigger) _boxCollision = box;
  }
  playerState = PlayerState::NORMAL;
  curGravity = rig2d ? rig2d->gravityScale : 0.0f;
  isAutoMove = false;
  Physics2D::IgnoreLayerCollision(kHeroLayer, 17, false);
  GameData::playerSpeed = speed;
  if (ShieldImage) ShieldImage->SetActive(GameData::playerHasSheild);
  if (item) {
    if (GameData::playerHasMush || GameData::playerCanShoot) {
      item->SetPlayerHasMush();
    } else {
      item->SetPlayerNormal();
    }
  }
  // The pool has a fixed size and is filled once. Bullets start inactive, because inactive is what
  // GetPooledObject takes as free.
  pooledBullets.clear();
  for (int i = 0; i < amountBullets; ++i) {
    engine::GameObject* bomb = engine::Instantiate(objectToPool);
    if (!bomb) break;  // the template is missing; the error is logged once per try
    bomb->SetActive(false);
    pooledBullets.emplace_back(bomb);
  }
}

void BrumoPlayerController::Update() {
  // The desktop build runs the hero step every frame, as the phones do.
  HeroStep();
  // MovePlayer leaves facing and button highlights alone during this flight. It ends at world
  // height 1.2, where the cloud map takes over, or earlier when HeroStep finds a side contact and
  // clears isFly.
  if (isFly) {
    PlayerFly();
    if (playerPosition().y >= 1.2f) {
      isFly = false;
      if (cloundMap) cloundMap->MoveToSecretMap();
    }
  }
  // Comes after HeroStep so that the jump and swim animations use the ground state of this frame.
  HoldJumpAndSwim();
}

void BrumoPlayerController::FixedUpdate() {}

void BrumoPlayerController::OnDestroy() {
  // The comparison matters when a second hero destroys itself in Awake: its end must not clear the
  // Instance that belongs to the first.
  if (Instance.Get() == this) Instance = nullptr;
}

void BrumoPlayerController::HeroStep() {
  // Probed before the early return, so grounded stays current during a pause and after death.
  grounded = Grounded();
  if (playerState == PlayerState::DIE || LevelPaused()) return;
  const float dt = engine::Time::deltaTime();

  if (GameData::playerHasSheild) {
    timeShieldCountDown += dt;
    if (timeShieldCountDown >= kShieldSeconds) {
      GameData::playerHasSheild = false;
      if (BGSounds* bg = BGSounds::Instance.Get()) bg->PlayMusic(bg->curClip);
      timeShieldCountDown = 0.0f;
      // Blink leaves layer 26 ignored when it ends under a shield, so the end of the shield has to
      // switch that collision on again.
      Physics2D::IgnoreLayerCollision(kHeroLayer, 26, false);
      if (ShieldImage) ShieldImage->SetActive(false);
    }
  } else {
    // A shield ended by someone else must not shorten the next one.
    timeShieldCountDown = 0.0f;
  }

  if (immotal) {
    if (!isBlink) {
      // One stomp lock and one blink per invulnerability.
      isBlink = true;
      isHaveImmortal = true;
      StartCoroutine(CheckImmortal());
      // An earlier Blink may still be in its last wait, up to 0.4 s after its invulnerability
      // ended. It would then see immotal raised again and carry on, and two routines would switch
      // the same renderers.
      if (blinkRoutine_.Valid()) StopCoroutine(blinkRoutine_);
      blinkRoutine_ = StartCoroutine(Blink(kBlinkHalfPeriod));
    }
    timeImmotal += dt;
    if (timeImmotal >= kImmortalSeconds) {
      // The timer can run out in the hidden half of a blink, so the body is shown here without
      // waiting for the coroutine.
      SetBodyVisible(true);
      timeImmotal = 0.0f;
      immotal = false;
      isBlink = false;
    }
  }

  if (playerState == PlayerState::DIE) return;
  // Stomp and head tests belong to the air. The stomp goes first, and CheckHitUp therefore has to
  // expect that immotal was raised a moment ago.
  if (!grounded && !immotal && !chekHitBoss) {
    CheckHitDown();
    CheckHitUp();
  }
  // Stays raised while the contact lasts, so the side check repeats each step until the enemy
  // leaves or a kick clears the flag.
  if (checkHitGrounded) {
    isFly = false;
    CheckHitAhead();
  }
  vPos = playerPosition();
  if (animator) animator->EnableFireBalls(GameData::playerCanShoot);
  if (playerState != PlayerState::DIE) {
    // Passing immotal as the ignore flag makes one call serve both ways: the layers are ignored
    // while it is raised and collide again on the first step after it drops.
    for (int layer : {11, 18, 20, 22, 25, 19}) Physics2D::IgnoreLayerCollision(kHeroLayer, layer, immotal);
  }
}

engine::Coroutine BrumoPlayerController::CheckImmortal() {
  // Runs on its own clock, apart from the two-second timer: the stomp lock lasts wCheckImortal
  // seconds whatever immotal does.
  co_await engine::WaitForSeconds(wCheckImortal);
  isHaveImmortal = false;
}

engine::Coroutine BrumoPlayerController::Blink(float seconds) {
  // The condition is read once per full cycle, so the routine can outlast immotal by up to 0.4 s.
  while (immotal) {
    Physics2D::IgnoreLayerCollision(kHeroLayer, 26, true);
    Physics2D::IgnoreLayerCollision(kHeroLayer, 12, true);
    SetBodyVisible(false);
    co_await engine::WaitForSeconds(seconds);
    SetBodyVisible(true);
    co_await engine::WaitForSeconds(seconds);
    Physics2D::IgnoreLayerCollision(kHeroLayer, 12, false);
  }
  // Under a shield layer 26 must stay ignored; HeroStep restores it when the shield time is over.
  if (!GameData::playerHasSheild) {
    Physics2D::IgnoreLayerCollision(kHeroLayer, 12, false);
    Physics2D::IgnoreLayerCollision(kHeroLayer, 26, false);
  }
}

void BrumoPlayerController::SetBodyVisible(bool on) {
  // Only the renderers are switched, not the objects, so colliders and scripts keep working while
  // the hero is hidden.
  if (meshBodyPlayer) meshBodyPlayer->SetEnabled(on);
  if (spriteHat) spriteHat->SetEnabled(on);
}

engine::Vector3 BrumoPlayerController::playerPosition() const { return transform()->position(); }
void BrumoPlayerController::SetPlayerPosition(engine::Vector3 p) { transform()->SetPosition(p); }
void BrumoPlayerController::ResetPlayerPos() { SetPlayerPosition(GameData::vPosStart); }

void BrumoPlayerController::SetHatNormal() {
  if (spriteHat && !hatNormal.empty()) spriteHat->sprite = hatNormal;
}

void BrumoPlayerController::SetHatBomb() {
  if (spriteHat && !hatBomb.empty()) spriteHat->sprite = hatBomb;
}

bool BrumoPlayerController::InUnderWaterMap() { return GameData::inSecretMap && GameData::typeUnderMap == 2; }

// A bullet goes back to the pool simply by being deactivated. Null means that every pooled bullet
// is in use: with three bullets in the pool, a fourth throw has to wait for one of them.
engine::GameObject* BrumoPlayerController::GetPooledObject() {
  for (const auto& bomb : pooledBullets) {
    if (bomb && !bomb->activeInHierarchy()) return bomb.Get();
  }
  return nullptr;
}

bool BrumoPlayerController::CanThrowNow() { return isShootAgain && GetPooledObject() != nullptr; }

void BrumoPlayerController::AddIPlayerAction(IPlayerAction* playerAction) {
  // The list holds plain pointers and does not own them, so a listener has to be removed before it
  // is destroyed. Adding it twice gets it called twice. The stable sort keeps the order of
  // registration among equal pOrder values: orders 2, 1, 1 are called as first 1, second 1, then
  // 2.
  _playerActions.push_back(playerAction);
  std::stable_sort(_playerActions.begin(), _playerActions.end(),
                   [](IPlayerAction* a, IPlayerAction* b) { return a->pOrder() < b->pOrder(); });
}
void BrumoPlayerController::RemoveIPlayerAction(IPlayerAction* playerAction) {
  // Takes out one entry per call; an unknown pointer is ignored.
  auto it = std::find(_playerActions.begin(), _playerActions.end(), playerAction);
  if (it != _playerActions.end()) _playerActions.erase(it);
}
// Each notification walks a copy, so a listener may add or remove entries during its call without
// breaking the loop. One removed in mid-round is still called in that round and must still be
// alive.
void BrumoPlayerController::onReSpawn() { for (auto* a : std::vector(_playerActions)) a->onReSpawn(); }
void BrumoPlayerController::onMoveForward() { for (auto* a : std::vector(_playerActions)) a->onMoveForward(); }
void BrumoPlayerController::onMoveBackward() { for (auto* a : std::vector(_playerActions)) a->onMoveBackward(); }
void BrumoPlayerController::onSitDown() { for (auto* a : std::vector(_playerActions)) a->onSitDown(); }
void BrumoPlayerController::onStartJump() { for (auto* a : std::vector(_playerActions)) a->onStartJump(); }
void BrumoPlayerController::onStartSwim() { for (auto* a : std::vector(_playerActions)) a->onStartSwim(); }
void BrumoPlayerController::onEnterTeleportPortal() {
  for (auto* a : std::vector(_playerActions)) a->onEnterTeleportPortal();
}
void BrumoPlayerController::onExitTeleportPortal() {
  for (auto* a : std::vector(_playerActions)) a->onExitTeleportPortal();
}
void BrumoPlayerController::onDie() { for (auto* a : std::vector(_playerActions)) a->onDie(); }

void BrumoPlayerController::PlayerMoveLeft() {
  // The walk to the castle outranks input: once that state is set, the move states cannot replace
  // it here.
  if (playerState != PlayerState::MOVE_TO_CASTE) playerState = PlayerState::MOVE_LEFT;
}
void BrumoPlayerController::PlayerMoveRight() {
  if (playerState != PlayerState::MOVE_TO_CASTE) playerState = PlayerState::MOVE_RIGHT;
}

// ----------------------------------------------------------------------------- movement

void BrumoPlayerController::MovePlayer(float dirX) {
  if (LevelPaused()) return;
  if (!isFly) {
    // Zero means release. isRight is left as it was, so the hero keeps facing the way he last
    // moved.
    if (dirX == 0.0f) {
      SetImage(&UIGameController::imgLeft, false);
      SetImage(&UIGameController::imgRight, false);
      if (testControll) testControll->MoveCancel();
    } else if (dirX > 0.0f) {
      isRight = true;
      SetImage(&UIGameController::imgRight, true);
    } else {
      isRight = false;
      SetImage(&UIGameController::imgLeft, true);
    }
    auto& scale = transform()->localScale;
    // The sign of the x scale is the facing and its size is kept: 1.2 becomes -1.2 to the left.
    // Grounded and CheckHitDown multiply their offsets by this scale, and the throw takes its
    // direction from the sign.
    scale.SetX(isRight ? std::fabs(scale.x) : -std::fabs(scale.x));
  }
  // Sitting ends the call before velocity is written, so a move button can turn a seated hero but
  // not push him.
  if (isSit) {
    if (animator) animator->EnableSitDown(true);
    playerState = PlayerState::SIT_DOWN;
    return;
  }
  if (!rig2d) return;
  rig2d->velocity.x = speed * dirX;
  const bool underWater = InUnderWaterMap();
  // Under water he moves at 60 percent: with a speed of 5 that gives 3.
  if (underWater && dirX != 0.0f) rig2d->velocity.x = speed * dirX * 0.6f;
  if (!animator) return;
  if (underWater) {
    if (grounded) {
      animator->EnableJump(false);
      animator->EnableSwim(false);
      animator->SetSpeed(dirX != 0.0f ? 1.0f : 0.0f);
    } else {
      animator->EnableSwim(true);
      animator->SetSpeed(0.0f);
    }
  } else if (dirX != 0.0f) {
    animator->SetSpeed(1.0f);
  }
}

void BrumoPlayerController::MrOnPointerDown() {
  GameController* gc = Level();
  if (gc) gc->checkhitSnail = false;
  if (LevelOver() || LevelWon()) return;
  if (playerState == PlayerState::MOVE_TO_CASTE || playerState == PlayerState::SIT_DOWN) return;
  if (isMoveToCastle || isAutoMove) return;
  if (hiddenMap && hiddenMap->checkSitSDowmTrunk) return;
  SetImage(&UIGameController::imgJump, true);
  // Detached so that the motion of a parent object no longer carries him. This comes before the
  // ground test and so applies to presses in the air too.
  transform()->SetParent(nullptr);
  if (InUnderWaterMap()) {
    SwimStroke();
    return;
  }
  if (grounded) {
    // JumpStart only raises isJump. The upward speed comes from HoldJumpAndSwim, which needs this
    // counter filled first or it would end the jump on its first frame.
    jumpTimeCounter = jumpTime;
    JumpStart();
  }
}

void BrumoPlayerController::MrOnPointerUp() {
  if (LevelOver() || LevelWon()) return;
  SetImage(&UIGameController::imgJump, false);
  // Letting go early makes a lower jump: the upward speed is no longer renewed and gravity takes
  // over.
  isJump = false;
}

void BrumoPlayerController::JumpStart() {
  // Drawn behind the scenery while passing a pipe: no jump then.
  if (meshBodyPlayer && meshBodyPlayer->sortingOrder != 0) return;
  if (GameData::level != 0) SoundBase::PlayClip(&SoundBase::jump);
  isJump = true;
  grounded = false;
}

void BrumoPlayerController::SwimStroke() {
  if (meshBodyPlayer && meshBodyPlayer->sortingOrder != 0) return;
  // One push per press, with no need for ground underfoot. Only y is set, so the sideways speed is
  // kept.
  if (rig2d) rig2d->velocity.y = 2.0f;
}

void BrumoPlayerController::HoldJumpAndSwim() {
  if (LevelOver()) return;
  if (rig2d && !rig2d->isKinematic() && isJump) {
    if (jumpTimeCounter > 0.0f) {
      // Renewed every frame while the button is held and time remains, so gravity does not slow
      // the rise: a jumpTime of 0.3 s lasts about 18 frames at 60 per second. The whole vector is
      // replaced, so x is 0 until MovePlayer writes it again.
      rig2d->velocity = {0.0f, jumpForce};
      jumpTimeCounter -= engine::Time::deltaTime();
    } else {
      isJump = false;
    }
  }
  // During the pipe journey the water branch is skipped, and with it the low gravity and the swim
  // animation.
  const bool pipeJourney = hiddenMap && hiddenMap->check;
  if (GameData::typeUnderMap == 2 && !pipeJourney && GameData::inSecretMap) {
    if (rig2d) rig2d->gravityScale = 0.3f;
    if (grounded) {
      if (animator) {
        animator->EnableJump(false);
        animator->EnableSwim(false);
      }
      if (ps_) ps_->gameObject()->SetActive(false);
    } else {
      if (animator) animator->EnableSwim(true);
      if (ps_) ps_->gameObject()->SetActive(true);
    }
  } else if (animator) {
    if (GameData::playerCanShoot) {
      animator->EnableJumpWBall(!grounded);
    } else {
      animator->EnableJump(!grounded);
    }
  }
}

void BrumoPlayerController::Sit_ButtonDown() {
  if (isSit) return;
  // Told before the speed test, so the hidden map hears of the press even when the hero is moving
  // and does not sit down.
  if (hiddenMap) hiddenMap->SitDown();
  SetImage(&UIGameController::imgDown, true);
  if (rig2d && rig2d->velocity.x != 0.0f) return;  // no sitting while moving
  isSit = true;
  PlayerSit(true);
  onSitDown();
}

void BrumoPlayerController::Sit_ButtonUp() {
  if (!isSit) return;
  SetImage(&UIGameController::imgDown, false);
  isSit = false;
  PlayerSit(false);
}

void BrumoPlayerController::PlayerSit(bool isSitdown) {
  if (animator) animator->EnableSitDown(isSitdown);
  playerState = isSitdown ? PlayerState::SIT_DOWN : PlayerState::NORMAL;
}

void BrumoPlayerController::PlayerFly() {
  if (rig2d) rig2d->velocity = {0.0f, GameData::flySpeed};
}

void BrumoPlayerController::JumpEnemy() {
  if (GameData::playerHasSheild || !rig2d) return;
  // Replaces the velocity instead of adding to it, so the bounce is equally high after a short or
  // a long fall.
  rig2d->velocity = {0.0f, 6.5f};
  engine::Debug::Log("addddd JumpEnemy");
}

void BrumoPlayerController::JumpEnemyStone() {
  if (GameData::playerHasSheild || !rig2d) return;
  rig2d->velocity = {0.0f, 7.5f};
}

void BrumoPlayerController::ForceJumpEnemy() {
  // Moves the transform one unit up in 0.2 s by tween, so it works without a rigidbody and, unlike
  // JumpEnemy, under a shield too.
  engine::Tweens::MoveY(transform(), transform()->position().y + 1.0f, 0.2f);
  engine::Debug::Log("addddd ForceJumpEnemy");
}

void BrumoPlayerController::JumpTrampoline() {
  SoundBase::PlayClip(&SoundBase::trampoline_jump);
  // Only y changes, so the hero keeps his run across the trampoline.
  if (rig2d) rig2d->velocity.y = jumpTrampoline_;
}

engine::Coroutine BrumoPlayerController::CheckShootAgain() {
  // The wait grows by 0.1 s over the configured time: 0.4 would become 0.5. The full pause between
  // throws is wCheckShoot1 plus this value.
  if (GameData::playerCanShoot) wCheckShootAgain = GameData::timeShootAgain + 0.1f;
  if (isShootAgain) {
    if (animator) animator->EnableShoot(true);
    SoundBase::PlayClip(&SoundBase::shot);
    if (engine::GameObject* bomb = GetPooledObject()) {
      bomb->tag = "Bullet";
      engine::Transform* from = ShootPos ? ShootPos.Get() : transform();
      // Only the sign of the scale is used, so a hero of another size throws at the same speed.
      const float facing = transform()->localScale.x < 0.0f ? -1.0f : 1.0f;
      if (Bullet* bullet = bomb->GetComponent<Bullet>()) {
        bullet->Throw(from->position(), from->rotation(), facing);
      } else {
        // Placed before it is activated, so the bullet does not show up for a moment where it was
        // last used.
        bomb->transform()->SetPosition(from->position());
        bomb->transform()->SetRotation(from->rotation());
        bomb->SetActive(true);
        if (auto* body = bomb->GetComponent<engine::Rigidbody2D>()) {
          body->velocity = {Bullet::kThrowSpeedX * facing, Bullet::kThrowSpeedY};
        }
      }
    }
  }
  // Lowered before the first wait, so a further Shoot during the pause is refused. An empty pool
  // costs the same pause, with the animation and sound but no bullet.
  isShootAgain = false;
  co_await engine::WaitForSeconds(wCheckShoot1);
  if (animator) animator->EnableShoot(false);
  co_await engine::WaitForSeconds(wCheckShootAgain);
  isShootAgain = true;
}

void BrumoPlayerController::Shoot() {
  if (GameData::playerCanShoot && isShootAgain) StartCoroutine(CheckShootAgain());
}

// ----------------------------------------------------------------------------- ground and enemies

bool BrumoPlayerController::Grounded() {
  const engine::Vector3 p = playerPosition();
  const float s = transform()->localScale.x;
  const float length = GameData::playerHasMush ? 0.52f : 0.4f;
  const engine::Vector2 from{p.x, p.y};
  // One cast goes straight down and two slant towards the feet, so he still counts as standing
  // with one foot over an edge. For a small hero at (2, 1) with scale 1 they end at height 0.6 and
  // x = 2, 2.24 and 1.7.
  for (float dx : {0.0f, 0.24f * s, -0.3f * s}) {
    if (Physics2D::Linecast(from, {p.x + dx, p.y - length}, lmPlatform)) return true;
  }
  return false;
}

void BrumoPlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject* go = other->gameObject();
  if (!IsEnemyContact(go)) return;
  // The ground state at the moment of entry decides which check handles the contact: on the ground
  // CheckHitAhead with the stored object, in the air CheckHitUp, which finds its target by its own
  // casts.
  if (grounded) {
    checkHitGrounded = true;
    gEnemyCollision = go;
  } else {
    checkHitUp = true;
  }
}

// Only the end of an enemy or boss contact ends the contact flags: a coin, a block or a zone the
// hero leaves must not make him immune to the enemy he still touches.
void BrumoPlayerController::OnTriggerExit2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !IsEnemyContact(go)) return;
  checkHitUp = false;
  // With two enemies touching, only the exit of the stored one ends the side contact. An empty
  // handle means the stored enemy is already gone, so the flag is cleared then as well.
  if (!gEnemyCollision || gEnemyCollision.Get() == go) {
    gEnemyCollision = nullptr;
    checkHitGrounded = false;
  }
}

bool BrumoPlayerController::IsEnemyContact(const engine::GameObject* go) {
  // Part of the tag is enough, so a tag like EnemyFly counts. The match is case-sensitive: BOSS
  // counts, Boss does not.
  return go && (go->tag.find("Enemy") != std::string::npos || go->tag.find("BOSS") != std::string::npos);
}
