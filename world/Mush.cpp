/*
 * Raises a mushroom out of its block, walks it along the ground and gives its power to the hero
 * who touches it. OnEnable sets the goal of the rise and FixedUpdate climbs toward it until the
 * mushroom leaves a collider tagged Block. OnTriggerExit2D then makes it solid and sets
 * isBeginMove, which hands the movement to Update. Being eaten hides the object, and OnDisable
 * restores the kinematic trigger state that the next rise needs.
 */
#include "world/Mush.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/ScoreObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "services/LogEventFireBase.h"
#include "world/BonusBlock.h"
#include "world/GameController.h"

namespace {

// Falls back to the controller's own instance when the level controller, its player or the
// component on that player is absent.
BrumoPlayerController* LevelHero() {
  if (GameController* gc = GameController::Instance.Get()) {
    if (engine::Transform* t = gc->gPlayer.Get()) {
      if (auto* hero = t->gameObject()->GetComponent<BrumoPlayerController>()) return hero;
    }
  }
  return BrumoPlayerController::Instance.Get();
}

}  // namespace

void Mush::Fields(engine::FieldVisitor& f) { f("layerMap", layerMap); }

// Sets only the mirrored scale and its record in flip. The walk sign x is a separate member, so a
// caller that turns the walk must negate that too.
void Mush::Flip(float flip_, int x_) {
  flip = static_cast<float>(x_) * flip_;
  engine::Vector3 s = transform()->localScale;
  s.x = flip;
  transform()->localScale = s;
}

void Mush::MushTurnBack() { Flip(-flip, 1); }

void Mush::HideMush() {
  // Moved back before it is switched off, because OnEnable measures the next rise from wherever
  // the object then is.
  transform()->SetPosition(vCurrentPos);
  gameObject()->SetActive(false);
}

void Mush::SetSolid(bool solid) {
  // The stored handle is empty until Start has run, hence the lookup.
  if (auto* body = rig.Get() ? rig.Get() : GetComponent<engine::Rigidbody2D>()) body->SetKinematic(!solid);
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->isTrigger = !solid;
}

void Mush::OnEnable() {
  const engine::Vector3 p = transform()->position();
  vDes = {p.x, p.y + 1.8f, 0.0f};
  isBeginMove = false;
  isOutOfBlock = false;
}

void Mush::Start() {
  vCurrentPos = transform()->position();
  mushground = transform()->Find("mushground");
  flip = transform()->localScale.x;
  rig = GetComponent<engine::Rigidbody2D>();
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->sortingLayerName = "Map";
    sprite->sortingOrder = -1;
  }
}

void Mush::FixedUpdate() {
  if (isBeginMove || isOutOfBlock) return;
  // At 0.2 units a second the full 1.8 units would take 9 seconds; leaving the block ends the rise
  // if that comes first.
  transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(), vDes, 0.2f * engine::Time::deltaTime()));
}

void Mush::Update() {
  if (!isBeginMove) return;
  const engine::Vector3 p = transform()->position();
  const float ahead = 0.2f * static_cast<float>(x);
  // The probe looks where the walk goes: x of -1 makes ahead -0.2, so the line ends 0.2 units to
  // the right.
  hitDown = engine::Physics2D::Linecast({p.x, p.y}, {p.x - ahead, p.y}, layerMap);
  BrumoPlayerController* hero = LevelHero();
  if (!gameObject()->activeInHierarchy() || !hero || !hero->isAlive()) return;
  engine::Rigidbody2D* body = rig.Get();
  if (!body) return;
  const bool grounded = static_cast<bool>(engine::Physics2D::Linecast({p.x, p.y}, {p.x, p.y - 0.3f}, layerMap));
  // In the air it falls under stronger gravity and keeps its sideways speed, and walls do not turn
  // it.
  if (!grounded) {
    body->gravityScale = 1.5f;
    return;
  }
  body->gravityScale = 1.0f;
  // Bonus blocks do not count as walls. At any other hit both the picture and x turn before the
  // velocity is set, so a walk at +1.5 becomes -1.5 in the same frame.
  if (hitDown && !hitDown.gameObject()->GetComponent<BonusBlock>()) {
    Flip(-flip, 1);
    x = -x;
  }
  body->velocity = {-static_cast<float>(x) * 150.0f * 0.01f, 0.0f};
}

void Mush::OnDisable() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetKinematic(true);
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->isTrigger = true;
  isBeginMove = false;
}

void Mush::OnTriggerExit2D(engine::Collider2D* other) {
  // isOutOfBlock lets this happen once per enabling; later exits from other blocks change nothing.
  if (isOutOfBlock || !other || !other->gameObject()->CompareTag("Block")) return;
  isOutOfBlock = true;
  SetSolid(true);
  isBeginMove = true;
  engine::Trace::Event("mushroom_walks", {{"x", transform()->position().x}});
}

void Mush::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("bodyPlayer")) return;
  // The tagged collider belongs to a child of the hero, so the controller is sought on its parent.
  engine::Transform* parent = other->transform()->parent();
  BrumoPlayerController* hero = parent ? parent->gameObject()->GetComponent<BrumoPlayerController>() : nullptr;
  if (!hero || !hero->isAlive()) return;
  // Reached only for a living hero, so a dead one leaves the mushroom in place.
  HideMush();
  GameData::playerHasMush = true;
  LogEventFireBase::LogEarnItem(1, "powers", "in_game", GameData::level);
  if (FunctionItem* item = hero->item.Get()) item->SetPlayerHasMush();
  if (auto* score = GetComponent<ScoreObject>()) GameData::scores += static_cast<float>(score->score);
  if (SoundBase* s = SoundBase::Instance.Get()) {
    BrumoAction* action = hero->GetComponent<BrumoAction>();
    s->PlaySoundOnWake(s->acEatMush, action ? action->audio.Get() : nullptr);
  }
  engine::Trace::Event("mushroom_taken", {{"x", transform()->position().x}, {"scores", GameData::scores}});
}
