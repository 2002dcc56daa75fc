/*
 * Steers a flier or a shielded spider that shares its object with an Enemy component. Start
 * derives the patrol ends from the spawn point, and Update then moves the bird while a live hero
 * is within 10 units in x. SpiderHurt sets moveDir to NORMAL, which stops the patrol, and calls
 * SpiderDie once the hits run out. The hit count and the death state live in Enemy, so without
 * that component hits never lead to SpiderDie.
 */
#include "enemies/Bird.h"

#include <cmath>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/Enemy.h"
#include "hero/BrumoPlayerController.h"
#include "hero/ScoreObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "world/GameController.h"

using engine::Vector3;

template <>
struct engine::EnumNames<Bird::MOVE_DIR> {
  static const std::vector<std::pair<std::string_view, Bird::MOVE_DIR>>& Table() {
    static const std::vector<std::pair<std::string_view, Bird::MOVE_DIR>> t{
        {"UP_DOWN", Bird::MOVE_DIR::UP_DOWN}, {"LEFT_RIGHT", Bird::MOVE_DIR::LEFT_RIGHT}, {"NORMAL", Bird::MOVE_DIR::NORMAL}};
    return t;
  }
};
template <>
struct engine::EnumNames<Bird::TypeEnemy> {
  static const std::vector<std::pair<std::string_view, Bird::TypeEnemy>>& Table() {
    static const std::vector<std::pair<std::string_view, Bird::TypeEnemy>> t{{"BIRD", Bird::TypeEnemy::BIRD},
                                                                             {"BEE", Bird::TypeEnemy::BEE}};
    return t;
  }
};

void Bird::Fields(engine::FieldVisitor& f) {
  // "type" names the component itself in scene data, so the kind goes by another key.
  f("typeEnemy", type);
  f("moveDir", moveDir);
  f("gEgg", gEgg);
  f("posX", posX);
  f("isSpider", isSpider);
}

void Bird::Start() {
  vCurrentPos = transform()->position();
  desPosY = vCurrentPos + Vector3{0.0f, 2.0f, 0.0f};
  desPosX = vCurrentPos - Vector3{posX, 0.0f, 0.0f};
  // The cast drops the fraction, so this is a whole-unit cell and not a point: a start at x 10.0
  // gives 7, which matches x from 7.0 up to just under 8.0.
  posEggFallDown = static_cast<int>(vCurrentPos.x - 2.5f);
  speed = isSpider ? 0.7f : 1.0f;
  isInGround = false;
  anim = GetComponent<engine::Animator>();
  rb = GetComponent<engine::Rigidbody2D>();
  enemy = GetComponent<Enemy>();
  brumo = BrumoPlayerController::Instance;
}

void Bird::Update() {
  BrumoPlayerController* hero = brumo ? brumo.Get() : BrumoPlayerController::Instance.Get();
  const Vector3 p = transform()->position();
  if (hero && std::fabs(hero->playerPosition().x - p.x) <= 10.0f && hero->isAlive() && moveDir != MOVE_DIR::NORMAL &&
      !isDie) {
    if (engine::Animator* a = anim.Get()) a->SetEnabled(true);
    GameController* gc = GameController::Instance.Get();
    if (!(gc && gc->isGameOver)) {
      if (moveDir == MOVE_DIR::LEFT_RIGHT) MoveLeftRight();
      else MoveUpDown();
      if (engine::Animator* a = anim.Get(); a && a->HasParameter("isAttack")) a->SetBool("isAttack", isAttack);
    } else if (Enemy* e = enemy.Get(); e && e->enemyState != Enemy::ENEMY_STATE::RUNNING) {
      // After game over a body whose Enemy is no longer RUNNING drops straight down: x is frozen
      // and gravity is strong.
      if (engine::Rigidbody2D* body = rb.Get()) {
        body->constraints = engine::RigidbodyConstraints2D::FreezePositionX;
        body->gravityScale = 10.0f;
      }
    }
  }
  // This timer is outside the range test, so the shield comes back after 5 seconds wherever the
  // hero is.
  if (isSpider && isDeActive) {
    timeShieldCountDown += engine::Time::deltaTime();
    if (timeShieldCountDown >= 5.0f) {
      if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
      if (auto* box = GetComponent<engine::BoxCollider2D>()) box->isTrigger = false;
      timeShieldCountDown = 0.0f;
      isDeActive = false;
    }
  }
}

void Bird::MoveUpDown() {
  const Vector3 p = transform()->position();
  // Between the two ends neither test holds and the bird keeps its direction; a step past an end
  // is undone by the next one.
  if (p.y >= desPosY.y) isMoveUp = false;
  if (p.y <= vCurrentPos.y) isMoveUp = true;
  const float step = speed * engine::Time::deltaTime();
  transform()->Translate({0.0f, isMoveUp ? step : -step, 0.0f});
}

void Bird::MoveLeftRight() {
  const Vector3 p = transform()->position();
  bool movingLeft = false;
  // The left end is tested first and wins where the two half-unit zones overlap. From start x 10
  // with posX 5, the bird flies left to below 5.5, then right to above 9.5, where it turns left
  // again.
  if (std::fabs(p.x - desPosX.x) < 0.5f) {
    isMoveLeft = false;
  } else if (std::fabs(p.x - vCurrentPos.x) < 0.5f || isMoveLeft) {
    isMoveLeft = true;
    movingLeft = true;
    isAttack = false;
  }
  transform()->localScale.SetX(movingLeft ? 1.0f : -1.0f);
  const float step = speed * engine::Time::deltaTime();
  transform()->Translate({movingLeft ? -step : step, 0.0f, 0.0f});
  const int xi = static_cast<int>(transform()->position().x);
  if (movingLeft || xi != posEggFallDown) {
    isAttack = true;
  } else {
    isAttack = false;
    dragAgain += 1;
  }
  // dragAgain counts the frames of one rightward stay in the egg cell and the egg falls at exactly
  // 1, so a pass drops one egg; leaving the cell resets it. With cell 7, x 7.01 gives 1 and drops,
  // 7.03 gives 2 and does not, 8.0 gives 0.
  if (xi != posEggFallDown) {
    dragAgain = 0;
  } else if (dragAgain == 1 && type == TypeEnemy::BIRD) {
    DropEgg();
    isAttack = false;
  }
}

void Bird::DropEgg() {
  if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySoundEffect(sound->bird_stone);
  if (isSpider || gEgg.empty() || transform()->childCount() == 0) return;
  engine::Instantiate(gEgg, transform()->GetChild(0)->position(), engine::Quaternion{});
}

void Bird::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !go->CompareTag("Enemy") || !go->GetComponent<Bird>()) return;
  // Turns an object named exactly "bird" while it is on its left leg. Within half a unit of its
  // start, MoveLeftRight can send it left again on the next step.
  if (gameObject()->name == "bird" && isMoveLeft) isMoveLeft = false;
}

void Bird::SpiderHurt() {
  if (auto* s = GetComponent<ScoreObject>()) GameData::scores += static_cast<float>(s->score);
  engine::Rigidbody2D* body = rb ? rb.Get() : GetComponent<engine::Rigidbody2D>();
  Enemy* e = enemy ? enemy.Get() : GetComponent<Enemy>();
  if (body) body->SetKinematic(false);
  if (e) e->totalHit -= 1;
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
  if (body) body->gravityScale = 15.0f;
  moveDir = MOVE_DIR::NORMAL;
  if (e && e->totalHit <= 0) SpiderDie();
}

void Bird::SpiderDie() {
  Enemy* e = enemy ? enemy.Get() : GetComponent<Enemy>();
  if (e && e->enemyState == Enemy::ENEMY_STATE::DIE) return;
  if (engine::Animator* a = anim ? anim.Get() : GetComponent<engine::Animator>()) a->Play("die");
  GameData::FadeTo(0.0f, 2.2f, gameObject());
  // This state makes a second SpiderDie return early, so the fade and the delayed hide are started
  // once.
  if (e) e->enemyState = Enemy::ENEMY_STATE::DIE;
  gameObject()->layer = 0;
  // Without the Enemy tag, other birds no longer turn on touching it.
  gameObject()->tag = "Untagged";
  StartCoroutine(HideLater(0.5f));
}

engine::Coroutine Bird::HideLater(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  gameObject()->SetActive(false);
}
