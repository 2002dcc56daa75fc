/*
 * Runs a boss fight from the hero's arrival to the win sequence. Each frame Update looks for the
 * meeting, which stores startHealth and shows the bar, and then calls Move while the hero is near.
 * Touches come in through ContactRule; Hurt takes off hits and at zero leads to Die, which starts
 * the win. Hurt and the animHurt coroutine share hurtable, timer and layer: one closes the boss to
 * hits, the other opens it again. Start has to run first, because it stores the layer that
 * animHurt puts back.
 */
#include "bosses/BossBase.h"

#include <cmath>
#include <string>

#include "bosses/BossLevelEnd.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/UIGameController.h"
#include "world/GameController.h"
#include "world/MapLevel.h"

using engine::Physics2D;

namespace {

constexpr const char* kHurtSound = "boss_hurt";

BrumoPlayerController* Hero() { return BrumoPlayerController::Instance.Get(); }

// Whether the play camera shows the boss (traced, so a scripted run can tell the arena is framed).
bool InView(engine::Vector3 p) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  const engine::Vector3 v = cam->WorldToViewportPoint(p);
  return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

}  // namespace

void BossBase::Fields(engine::FieldVisitor& f) {
  f("totalHit", totalHit);
  f("moveSpeed", moveSpeed);
  f("state", state);
  f("idle", idle);
  f("attack", attack);
  f("run", run);
  f("die", die);
  f("jumpUp", jumpUp);
  f("stun", stun);
  f("rig", rig);
  f("sAnim", sAnim);
  f("score", score);
  f("lmMap", lmMap);
  f("warning", warning);
}

void BossBase::Start() {
  layer = gameObject()->layer;
  if (engine::SkeletonAnimation* skel = sAnim.Get()) PlaySkeletonSounds(*skel);
  if (MapLevel* map = MapLevel::instance.Get()) map->totalScore += static_cast<int>(score);
}

// A missing or dead hero, or a timed-out level, stops the meeting check and the walk. Coroutines
// already started, such as a subclass's attack pattern, are not stopped by this return.
void BossBase::Update() {
  BrumoPlayerController* hero = Hero();
  if (!hero || !hero->isAlive() || LevelTimedOut()) return;
  CheckMeetPlayer();
  // CheckMeetPlayer may have called Move in this same frame, and this call tests neither the
  // meeting nor the distance, so an override of Move has to bear repeated calls.
  if (state == StateBoss::move) Move();
}

void BossBase::CheckMeetPlayer() {
  BrumoAction* action = BrumoAction::instance.Get();
  // checkMeetPlayer makes this block run once. startHealth is taken before a hit can land, since
  // Hurt refuses hits until the meeting.
  if (action && action->check && !checkMeetPlayer) {
    startHealth = totalHit;
    ui = UIGameController::instance;
    checkMeetPlayer = true;
    if (engine::ParticleSystem* w = warning.Get()) {
      w->gameObject()->SetActive(true);
      w->transform()->SetParent(nullptr, true);
    }
    bool barShown = false;
    if (UIGameController* bar = ui.Get()) {
      if (engine::GameObject* parent = bar->imgHealthParent.Get()) {
        parent->SetActive(true);
        barShown = parent->activeInHierarchy();
      }
    }
    engine::Trace::Event("boss_met", {{"boss", gameObject()->name}, {"hits", totalHit}, {"bar", barShown}});
    EventDispatcherExtension::PostEvent(this, EventID::MeetPlayer);
  }
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  const float dx = std::fabs(transform()->position().x - hero->playerPosition().x);
  if (dx <= kActRange && totalHit > 0 && state != StateBoss::die && checkMeetPlayer) Move();
}

void BossBase::Move() {
  if (state != StateBoss::attack) PlayAnimation(run, true);
  if (state == StateBoss::die) return;
  if (engine::Rigidbody2D* body = rig.Get()) {
    // A positive x scale walks left, and the scale's size multiplies the speed: scale 1 and
    // moveSpeed 2 give -2, and after FlipRHINO the same boss walks at +2. The vertical speed is
    // kept so that falling goes on.
    body->velocity = {-transform()->localScale.x * moveSpeed, body->velocity.y};
  }
}

void BossBase::Idle() { PlayAnimation(run, true); }

void BossBase::Attack() { PlayAnimation(attack, true); }

void BossBase::PlayAnimation(const std::string& anim, bool loop) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  if (!skel) return;
  if (totalHit > 0) {
    // A clip already playing is left alone, since Move asks for run again and again and would keep
    // restarting it. A shield kill can leave totalHit above 0, and then the death clip is started
    // here.
    if (skel->AnimationName() != anim) skel->state().SetAnimation(0, anim, loop);
  } else {
    // A boss with no hits left keeps its death clip whatever is asked.
    skel->state().SetAnimation(0, die, loop);
  }
}

void BossBase::Hurt() {
  // Hits are refused before the meeting, after the last one and while the previous blink lasts, so
  // two bombs landing together take off one hit.
  if (!checkMeetPlayer || totalHit <= 0 || !hurtable) return;
  engine::Debug::Log("hurt");
  Physics2D::IgnoreLayerCollision(kHeroLayer, layer, true);
  gameObject()->layer = 0;
  hurtable = false;
  StartCoroutine(animHurt());
  totalHit -= 1;
  // With startHealth 5 the first hit leaves 4 and a fill of 0.8. A zero startHealth gives an empty
  // bar instead of a division by zero.
  const float fill = startHealth > 0 ? static_cast<float>(totalHit) / static_cast<float>(startHealth) : 0.0f;
  if (UIGameController* bar = ui.Get()) {
    if (engine::Image* img = bar->imgHealth.Get()) img->SetFillAmount(fill);
  }
  PlayEnemySound(kHurtSound);
  engine::Trace::Event("boss_hurt", {{"boss", gameObject()->name},
                                     {"hits", totalHit},
                                     {"fill", fill},
                                     {"inView", InView(transform()->position())}});
  if (totalHit <= 0) {
    state = StateBoss::die;
    Die();
  }
  if (BrumoPlayerController* hero = Hero()) hero->chekHitBoss = true;
}

engine::Coroutine BossBase::animHurt() {
  // When one blink runs alone, ten steps of 0.1 bring the float sum just above 1, so the loop runs
  // ten times at 0.2 s each.
  while (timer <= 1.0f) {
    timer += 0.1f;
    if (engine::SkeletonAnimation* skel = sAnim.Get()) skel->skeleton().SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    co_await engine::WaitForSeconds(0.1f);
    if (engine::SkeletonAnimation* skel = sAnim.Get()) skel->skeleton().SetColor(engine::Color::white());
    co_await engine::WaitForSeconds(0.1f);
  }
  hurtable = true;
  if (BrumoPlayerController* hero = Hero()) hero->chekHitBoss = false;
  Physics2D::IgnoreLayerCollision(kHeroLayer, layer, false);
  gameObject()->layer = layer;
  engine::Debug::Log("layer " + std::to_string(layer));
  timer = 0.0f;
}

void BossBase::Die() {
  // A shielded hero still touching the boss when the blinks end would run this again: one death.
  if (deathDone_) return;
  deathDone_ = true;
  StartCoroutine(animHurt());
  PlayAnimation(die, false);
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    engine::Color c = skel->skeleton().color;
    c.a = engine::Mathf::Lerp(c.a, 0.2f, 4.0f * engine::Time::deltaTime());
    skel->skeleton().SetColor(c);
  }
  GameData::scores += score;
  engine::Trace::Event("boss_died", {{"boss", gameObject()->name}, {"hits", totalHit}, {"score", score}});
  ShowWinDialog();
  state = StateBoss::die;
  if (engine::Rigidbody2D* body = rig.Get()) {
    engine::Component::Destroy(body);
    // Move checks rig, so clearing the handle at once keeps it from pushing a body that is being
    // destroyed.
    rig = nullptr;
  }
  gameObject()->layer = 0;
  if (BrumoPlayerController* hero = Hero()) hero->immotal = true;
}

void BossBase::ShowWinDialog() {
  BeginBossWin();
  StartCoroutine(WinAfterBossDeath(gameObject(), kWinDelay));
}

void BossBase::FlipRHINO() {
  curPosY = transform()->position().y;
  engine::Vector3 s = transform()->localScale;
  s.x = -s.x;
  transform()->localScale = s;
}

void BossBase::ContactRule(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (go->name == "BrumoPlayer") {
    BrumoPlayerController* hero = go->GetComponent<BrumoPlayerController>();
    if (hero && hero->isAlive() && totalHit > 0 && !hero->immotal && hurtable) {
      // Die is virtual, so a shield kill runs the subclass's death step too; totalHit keeps its
      // value.
      if (GameData::playerHasSheild) {
        Die();
        return;
      }
      if (!GameData::playerHasMush) {
        engine::Rigidbody2D* body = hero->rig2d.Get();
        // Only a hero standing or walking into the boss; one rising or falling is spared.
        if (body && body->velocity.y == 0.0f) {
          engine::Debug::Log("die111");
          if (PlayerDie* death = hero->playerDie.Get()) death->Die();
        }
      } else if (hero->isGrounded()) {
        // With playerHasMush set the touch does not call the hero's Die. Contacts between his
        // layer and layer 12 go off for one second, and immotal stops further touches at the check
        // above.
        if (FunctionItem* item = hero->item.Get()) item->SetPlayerNormal();
        Physics2D::IgnoreLayerCollision(kHeroLayer, 12, true);
        StartCoroutine(RestoreEnemyContacts());
        hero->immotal = true;
      }
    }
  }
  if (go->tag == "Bullet") {
    if (engine::Animator* a = go->GetComponent<engine::Animator>()) a->Play("Explosive_Bullet");
    Hurt();
  }
}

engine::Coroutine BossBase::RestoreEnemyContacts() {
  co_await engine::WaitForSeconds(1.0f);
  Physics2D::IgnoreLayerCollision(kHeroLayer, 12, false);
}
