/*
 * Drops a block near the hero, tests by short downward casts what lies under it, and turns it into
 * ground. Update releases the body; FixedUpdate does the casts, hands a touched living hero to
 * CheckdiePlayer and calls Settle on ground contact. The body type carries the stage: Kinematic
 * while hanging, released by SetKinematic(false), Static once settled. The ignore flag between
 * layers 8 and 26 belongs to the layers and not to one block, so a change made by one block
 * affects the others.
 */
#include "world/FBlock.h"

#include <cmath>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/SnailNew.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kHeroLayer = 8;
constexpr int kUnderHiddenMap = 3;

// d shifts the ray sideways: with d 0.25 and the block at (4, 2) it runs from (4.25, 2) to (4.25,
// 1.3).
bool CastDown(engine::Vector3 at, float d, int mask) {
  return static_cast<bool>(engine::Physics2D::Linecast({at.x + d, at.y}, {at.x + d, at.y - 0.7f}, mask));
}

}  // namespace

void FBlock::Fields(engine::FieldVisitor& f) {
  f("lmPlayer", lmPlayer);
  f("lmGround", lmGround);
}

void FBlock::Start() {
  // A shielded crush leaves this layer pair ignored, so a starting block switches the contact on
  // again.
  engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kFallingLayer, false);
  rig = GetComponent<engine::Rigidbody2D>();
  mpc = BrumoPlayerController::Instance;
}

bool FBlock::HeroNear(float& heroX) const {
  const BrumoPlayerController* hero = mpc.Get();
  if (!hero) return false;
  heroX = hero->transform()->position().x;
  return std::fabs(heroX - transform()->position().x) <= 1.5f;
}

void FBlock::Update() {
  float heroX = 0.0f;
  if (isFallDone || !HeroNear(heroX)) return;
  engine::Rigidbody2D* body = rig.Get();
  // A settled body is Static, so this test cannot release it again; isFallDone alone would not do,
  // as FixedUpdate can clear it.
  if (body && body->bodyType == engine::RigidbodyType2D::Kinematic) {
    body->SetKinematic(false);
    if (!fallTraced_) engine::Trace::Event("block_fall", {{"x", transform()->position().x}});
    fallTraced_ = true;
  }
}

void FBlock::FixedUpdate() {
  float heroX = 0.0f;
  if (HeroNear(heroX)) {
    const engine::Vector3 at = transform()->position();
    isMid = CastDown(at, 0.0f, lmPlayer);
    isMidR = CastDown(at, 0.25f, lmPlayer);
    isR = CastDown(at, 0.4f, lmPlayer);
    isMidL = CastDown(at, -0.25f, lmPlayer);
    isL = CastDown(at, -0.4f, lmPlayer);
    check1 = CastDown(at, 0.0f, lmGround);
    check2 = CastDown(at, -0.45f, lmGround);
    check3 = CastDown(at, 0.45f, lmGround);
    const bool touching = isMid || isMidR || isR || isMidL || isL;
    isTouchPlayer = touching;
    if (touching) {
      if (BrumoPlayerController* hero = mpc.Get(); hero && hero->isAlive()) CheckdiePlayer(*hero);
    }
    if (check1 || check2) {
      isFallDone = true;
      Settle(touching);
    } else {
      isFallDone = check3;
      if (check3) Settle(touching);
    }
  }
  if (const BrumoPlayerController* hero = mpc.Get()) {
    // A block more than 8 units behind the hero is switched off; inside the secret map that
    // happens just for typeUnderMap 3.
    const bool culls = !GameData::inSecretMap || GameData::typeUnderMap == kUnderHiddenMap;
    if (hero->transform()->position().x - transform()->position().x > 8.0f && culls) gameObject()->SetActive(false);
  }
}

void FBlock::Settle(bool touchingHero) {
  engine::Rigidbody2D* body = rig.Get();
  const bool wasStatic = body && body->bodyType == engine::RigidbodyType2D::Static;
  if (body) body->bodyType = engine::RigidbodyType2D::Static;
  // With the hero underneath, the block stops but keeps its falling layer; a later physics step
  // without him makes it ground. wasStatic is true by then, so that late change comes without
  // trace or sound.
  if (touchingHero) return;
  gameObject()->layer = kGroundLayer;
  if (wasStatic) return;
  engine::Trace::Event("block_landed", {{"x", transform()->position().x}, {"layer", kGroundLayer}});
  if (SoundBase* sounds = SoundBase::Instance.Get()) sounds->PlaySound(sounds->iron_block_impact);
}

// The block's form of the shared hurt rule: the shield is asked first and only lifts the hero out
// from under the block; a shrink lets him pass through falling blocks while he blinks.
void FBlock::CheckdiePlayer(BrumoPlayerController& hero) {
  HurtHeroRule rule;
  rule.shieldFirst = true;
  rule.ignoreOnShrink = {kFallingLayer};
  const HurtOutcome outcome = HurtHero(&hero, rule);
  switch (outcome) {
    case HurtOutcome::Shielded:
      // This case returns early because it has its own ForceJumpEnemy; the other outcomes, None
      // included, go on to the JumpEnemy call after the switch.
      engine::Debug::Log("fblock Collider with Shield");
      engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kFallingLayer, true);
      hero.ForceJumpEnemy();
      engine::Trace::Event("block_crush", {{"outcome", "shielded"}});
      return;
    case HurtOutcome::None:
      engine::Debug::Log("fblock imotal");
      break;
    case HurtOutcome::Shrunk:
      engine::Debug::Log("fblock Lose one line");
      engine::Trace::Event("block_crush", {{"outcome", "shrunk"}});
      break;
    case HurtOutcome::Died:
      engine::Debug::Log("fblock die");
      engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kFallingLayer, false);
      engine::Trace::Event("block_crush", {{"outcome", "died"}});
      break;
  }
  hero.JumpEnemy();
}

void FBlock::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("Enemy")) return;
  if (SnailNew* shell = other->GetComponent<SnailNew>()) shell->DieByBullet();
}
