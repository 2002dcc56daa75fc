/*
 * A bat waits idle until the hero is near, or attacks at once if it belongs to the boss, and makes
 * a single swoop along a curved path through his position. Start records the start point and
 * facing scale that Swoop builds on. The bat leaves the level when the path finishes or the boss
 * dies; Die instead cuts the path short and lets the body fall. Each way out has to deal with the
 * running tween, whose completion switches the bat off.
 */
#include "enemies/NBat.h"

#include <cmath>

#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace {
// The bat's clips run on track 1, over nothing on track 0.
constexpr int kTrack = 1;
}  // namespace

void NBat::Fields(engine::FieldVisitor& f) {
  EnemyBase::Fields(f);
  f("disTarget", disTarget);
  f("speed", speed);
  f("score", score);
  f("batBoss", batBoss);
  f("anim", anim);
  f("idle", idle);
  f("move", move);
  f("die", die);
}

engine::Vector3 NBat::SwoopEnd(engine::Vector3 start, engine::Vector3 hero) {
  const float d = start.x < hero.x ? kOvershoot : -kOvershoot;
  // Mirrors the start across the hero and goes kOvershoot further: from x 10 with the hero at 4
  // this is 2 * 4 - 10 = -2, less kOvershoot.
  return {2.0f * hero.x - start.x + d, start.y + kRise, 0.0f};
}

float NBat::SwoopSeconds(engine::Vector3 start, engine::Vector3 end, float speed) {
  // Uses horizontal distance alone: from 10 to -2 at speed 6 takes 2 s. A speed of 0 or less gives
  // 0 instead of a division.
  return speed > 0.0f ? std::fabs(end.x - start.x) / speed : 0.0f;
}

void NBat::Start() {
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) posPlayer = hero->transform();
  startPos = transform()->position();
  box = GetComponent<engine::BoxCollider2D>();
  if (engine::Camera* cam = engine::Camera::main()) {
    posCamCheck = cam->orthographicSize + cam->transform()->position().y;
  }
  if (engine::Transform* p = posPlayer.Get()) maxHeight = std::fabs(startPos.y - p->position().y);
  // Must be the first entry; Swoop appends the hero's point and the far end and reads entries 0 to
  // 2.
  lstPos.push_back(startPos);
  checkLevelBoss = GameData::typeMap == 7;
  // Keeps the sign and size of the starting scale, so Swoop can turn the bat without changing its
  // width.
  localStart = transform()->localScale.x;
  if (engine::SkeletonAnimation* skel = anim.Get()) PlaySkeletonSounds(*skel);
  PlayClip(idle, true);
  EventDispatcherExtension::RegisterListener(this, EventID::YetiDie, EventCallback::Bind(this, &NBat::OnBossDie));
}

void NBat::OnDestroy() {
  // Names the same event and method as the registration in Start, so the dispatcher does not keep
  // a callback to a destroyed bat.
  EventDispatcherExtension::RemoveListener(this, EventID::YetiDie, EventCallback::Bind(this, &NBat::OnBossDie));
}

void NBat::OnBossDie(const std::any& /*param*/) {
  // A bat already switched off by its path is not traced as gone again.
  if (!gameObject()->activeSelf()) return;
  engine::Trace::Event("bat_gone", {{"why", "boss"}, {"x", transform()->position().x}});
  // Its swoop ends with it, or the finished path would report it gone a second time.
  engine::Tweens::Kill(gameObject());
  gameObject()->SetActive(false);
}

void NBat::Update() {
  // meetPlayer is never cleared here, so the bat swoops once; a dead bat does not start.
  if (meetPlayer || dieEnemy) return;
  engine::Transform* target = posPlayer.Get();
  if (!target) return;
  const engine::Vector3 hero = target->position();
  // A boss bat skips the distance test. For others, exactly disTarget away is still too far.
  if (!batBoss && !(std::fabs(transform()->position().x - hero.x) < disTarget)) return;
  Swoop(hero);
}

void NBat::Swoop(engine::Vector3 hero) {
  engine::Vector3 s = transform()->localScale;
  // The starting scale faces left, towards a hero on that side; otherwise its sign is flipped.
  s.x = hero.x < transform()->position().x ? localStart : -localStart;
  transform()->localScale = s;
  meetPlayer = true;
  PlayClip(move, true);
  PlayEnemySound("bat_swoop");
  // The hero's position is fixed at this moment, so he can dodge by moving off the path.
  lstPos.push_back(hero);
  lstPos.push_back(SwoopEnd(startPos, hero));
  for (int i = 0; i < 3; ++i) vtPos[i] = lstPos[static_cast<std::size_t>(i)];
  const float seconds = SwoopSeconds(vtPos[0], vtPos[2], speed);
  engine::Trace::Event("bat_swoop", {{"x", vtPos[0].x},
                                     {"y", vtPos[0].y},
                                     {"heroX", hero.x},
                                     {"endX", vtPos[2].x},
                                     {"endY", vtPos[2].y},
                                     {"seconds", seconds},
                                     {"boss", batBoss}});
  // The tween starts from where the bat is, so the path is the hero's point and the far end.
  engine::Tweens::Path(transform(), {vtPos[1], vtPos[2]}, seconds, engine::PathType::CatmullRom, 10)
      .OnComplete([this] {
        engine::Trace::Event("bat_gone", {{"why", "path"}, {"x", transform()->position().x}});
        gameObject()->SetActive(false);
      });
}

void NBat::Die() {
  EnemyBase::Die();
  // Without this the path would go on moving the bat against its fall, and its end would switch
  // the bat off.
  engine::Tweens::Kill(gameObject());
  // As a trigger the box no longer blocks, so the dead bat drops through the ground.
  if (engine::BoxCollider2D* b = box.Get()) b->isTrigger = true;
  gameObject()->layer = 0;
  PlayClip(die, false);
  GameData::scores += static_cast<float>(score);
}

void NBat::PlayClip(const std::string& clip, bool loop) {
  engine::SkeletonAnimation* skel = anim.Get();
  if (!skel || clip.empty()) return;
  skel->state().SetAnimation(kTrack, clip, loop);
}
