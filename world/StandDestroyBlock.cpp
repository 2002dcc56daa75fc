/*
 * Adds up the time the hero stands on the block and turns it into pictures, then into
 * deactivation. Collision callbacks count his contacts and cast five short lines upwards on the
 * first one; FixedUpdate lets time run only while standing() holds. OnEnable makes the block whole
 * again when it is switched back on.
 */
#include "world/StandDestroyBlock.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/BlockArea.h"
#include "world/PlatformRider.h"

namespace {

bool CastUp(engine::Vector3 at, float d, int mask) {
  return static_cast<bool>(engine::Physics2D::Linecast({at.x + d, at.y}, {at.x + d, at.y + 0.35f}, mask));
}

}  // namespace

void StandDestroyBlock::Fields(engine::FieldVisitor& f) {
  f("sprs", sprs);
  f("lmPlayer", lmPlayer);
}

void StandDestroyBlock::Awake() { sprite = GetComponent<engine::SpriteRenderer>(); }

void StandDestroyBlock::OnEnable() {
  heroContacts_ = 0;
  check = false;
  engine::SpriteRenderer* view = sprite.Get();
  // Time left on the clock means the block was stood on before it went off, so it gets its first
  // picture back. That picture is remembered once, with the clock at zero, so a cracked one can't
  // take its place.
  if (timeChange != 0.0f) {
    timeChange = 0.0f;
    if (view) view->sprite = sprCur;
  } else if (view && !remembered_) {
    sprCur = view->sprite;
    remembered_ = true;
  }
}

void StandDestroyBlock::Start() { envBlock = BlockArea::BeyondFinish(transform()->position().x); }

void StandDestroyBlock::ShowPicture(const std::string& picture) {
  engine::SpriteRenderer* view = sprite.Get();
  if (view && !picture.empty() && view->sprite != picture) view->sprite = picture;
}

void StandDestroyBlock::FixedUpdate() {
  const float x = transform()->position().x;
  float heroX = 0.0f;
  // A culled block keeps its clock, which is how OnEnable knows that the picture needs restoring.
  if (BlockArea::HeroX(heroX) && BlockArea::Culled(heroX, x, envBlock, 14.0f)) {
    gameObject()->SetActive(false);
    return;
  }
  if (!standing()) return;
  // The clock is zero only before the first counted step, so the crumbling event is sent once per
  // enabling.
  const bool fresh = timeChange == 0.0f;
  timeChange += engine::Time::deltaTime();
  if (fresh) engine::Trace::Event("bridge_crumbling", {{"x", x}});
  // A total of 0.25 s still shows the whole block, 0.26 the first crack, 0.81 the second, and 1.3
  // ends it. A list with too few pictures leaves the current one in place.
  if (timeChange > 0.25f && timeChange <= 0.8f) {
    if (!sprs.empty()) ShowPicture(sprs[0]);
  } else if (timeChange > 0.8f && timeChange < 1.3f) {
    if (sprs.size() > 1) ShowPicture(sprs[1]);
  } else if (timeChange >= 1.3f) {
    engine::Trace::Event("bridge_fell", {{"x", x}});
    if (SoundBase* sounds = SoundBase::Instance.Get()) sounds->PlaySound(sounds->block_destroyed);
    gameObject()->SetActive(false);
  }
}

void StandDestroyBlock::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (!PlatformRider::IsHero(collision.gameObject())) return;
  // The hero touches with several colliders; only his first contact casts again.
  if (++heroContacts_ > 1) return;
  check = true;
  const engine::Vector3 at = transform()->position();
  isCheckMid = CastUp(at, 0.0f, lmPlayer);
  isCheckR = CastUp(at, 0.15f, lmPlayer);
  isCheckL = CastUp(at, -0.15f, lmPlayer);
  isCheckR1 = CastUp(at, 0.3f, lmPlayer);
  isCheckL1 = CastUp(at, -0.3f, lmPlayer);
}

// With two of the hero's colliders touching, the first exit lowers the count to 1 and he still
// counts as present; the second clears check.
void StandDestroyBlock::OnCollisionExit2D(engine::Collision2D& collision) {
  if (!PlatformRider::IsHero(collision.gameObject()) || heroContacts_ == 0) return;
  if (--heroContacts_ == 0) check = false;
}
