/*
 * Carries out the hero's death once and starts what follows it. Die records the place, posts the
 * event, puts hero and game into their dead states and strips the power-ups. It then leaves two
 * timed jobs behind: JumpDie moves the body along an arc, and a delayed call switches the
 * colliders off. The offer counters and the log events are handled in the same call. Nothing here
 * clears `die`, so further calls return at once while it stays true.
 */
#include "hero/PlayerDie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/DateTime.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Helper.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerAnimatiorController.h"
#include "hero/TestControllEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/engine/Trace.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"
#include "world/GameController.h"

void PlayerDie::Fields(engine::FieldVisitor& f) {
  f("boxHeadPlayer", boxHeadPlayer);
  f("boxBody", boxBody);
  f("boxFoot", boxFoot);
  f("jumpDieHeight", jumpDieHeight);
  f("timeDieJump", timeDieJump);
}

void PlayerDie::Start() {
  Instance = this;
  brumoController = GetComponent<BrumoPlayerController>();
}

// Deadly contacts are the hero's own contact handler's business.
void PlayerDie::OnTriggerEnter2D(engine::Collider2D*) {}

BrumoPlayerController* PlayerDie::Hero() {
  // Repeats the lookup from Start when the handle is empty, so Die also works before Start has
  // run.
  if (!brumoController) brumoController = GetComponent<BrumoPlayerController>();
  return brumoController.Get();
}

void PlayerDie::Die() {
  BrumoPlayerController* hero = Hero();
  // A hero already on his way to the castle can no longer die.
  if (die || (hero && hero->isMoveToCastle)) return;
  const engine::Vector3 at = transform()->position();
  GameData::posDie = {at.x, at.y};
  // Set before the event is posted, so a listener that calls Die again is turned away by the test
  // above.
  die = true;
  engine::Trace::Event("hero_died", {{"x", at.x}, {"y", at.y}});
  EventDispatcherExtension::PostEvent(this, EventID::DiePlayer);

  GameController* gc = GameController::Instance.Get();
  if (hero) {
    // MoveCancel sets playerState to NORMAL, so it has to run before DIE is assigned below; the
    // other way round the dead hero would count as normal.
    if (hero->testControll) hero->testControll->MoveCancel();
    if (hero->animator) hero->animator->EnableDie(true);
    if (hero->ps_) hero->ps_->gameObject()->SetActive(false);
    hero->playerState = BrumoPlayerController::PlayerState::DIE;
  }
  if (gc) gc->gameState = GameController::GAME_STATE::GAMEOVER;
  if (hero && hero->animator) hero->animator->PlayDieNormal();

  GameData::playerCanShoot = false;
  GameData::playerHasMush = false;
  GameData::playerHasSheild = false;
  if (hero) hero->SetHatNormal();
  GameData::curHaveMush = false;
  GameData::curHaveShots = false;
  if (gc) GameData::timeCurrentAfterRevive = gc->totalTime;

  // From here on, checks for his former tag no longer match him.
  gameObject()->tag = "Untagged";
  if (!checkJumpPlayer) {
    StartCoroutine(JumpDie());
    checkJumpPlayer = true;
  }
  // The component may be gone when the half second is over, so the callback holds a handle and
  // looks it up again.
  engine::Handle<PlayerDie> self = this;
  StartCoroutine(Helper::StartAction(
      [self] {
        if (PlayerDie* p = self.Get(); p != nullptr) p->DisableColliders();
      },
      0.5f));

  CheckOffers();

  // The second argument is 2 once a revival has been used and 1 before. The x position is cut
  // toward zero, so 12.9 is logged as 12.
  LogEventFireBase::LogEventDeath(GameData::level, GameData::hasUseRevival ? 2 : 1, static_cast<int>(at.x),
                                  GameData::isNoel ? "xmas_" : "");
  // The flag lives in the GameController, so the spending and earning totals are logged only if
  // nobody has set it yet. The spent coins are cleared after this block because the log reads
  // them.
  if (gc && !gc->logEndLevel) {
    gc->logEndLevel = true;
    LogEventFireBase::LogSpendVirtualCurrency("shoot", gc->shootCoinsSpent, GameData::level, "in_game",
                                              GameData::eventXMas);
    LogEventFireBase::LogEarnVirtualCurrency(GameData::totalCoinsCollect, "in_game", "in_game", GameData::level,
                                             GameData::eventXMas);
  }
  if (gc) gc->shootCoinsSpent = 0;
  if (GameDataController* data = GameDataController::Instance.Get()) data->AddCountDieShowHidden(GameData::level, 1);
}

void PlayerDie::CheckOffers() {
  GameDataController* data = GameDataController::Instance.Get();
  if (!data) {
    engine::Debug::LogWarning("PlayerDie: no saved-progress controller; the death counters are not stored");
    return;
  }
  const DateTime now = DateTime::Now();
  if (RemoteConfigManager::GetLong("popup_vip_first_level") == GameData::level && data->GetCanShowPopupVIP() == 0 &&
      !data->CheckOneDayTime(data->GetTimeWinLevel(), now, 1)) {
    GameData::canShowPopupVIP = true;
  }
  // This death is counted and stored before the test. With a threshold of 3 and 2 stored, the
  // count becomes 3 and the popup may appear, provided the other conditions hold.
  const int deaths = data->GetCountDieShowStarerPack() + 1;
  data->SetCountDieShowStarerPack(deaths);
  if (!data->CheckOneDayTime(data->GetStartTime(), now, 1) && deaths >= GameData::dieNumberPopupStarterPack &&
      RemoteConfigManager::GetBool("popup_starterpack_lose_appear") && data->GetCanShowPopupStarterPack() == 0) {
    GameData::canShowPopupStarter = true;
  }
}

// Runs about when the hop begins, since both waits are 0.5 seconds by default. A box that was not
// assigned is skipped.
void PlayerDie::DisableColliders() {
  if (engine::BoxCollider2D* head = boxHeadPlayer.Get(); head != nullptr) head->SetEnabled(false);
  if (engine::BoxCollider2D* bodyBox = boxBody.Get(); bodyBox != nullptr) bodyBox->SetEnabled(false);
  if (engine::CircleCollider2D* foot = boxFoot.Get(); foot != nullptr) foot->SetEnabled(false);
}

engine::Coroutine PlayerDie::JumpDie() {
  co_await engine::WaitForSeconds(wCheckJumpDie);
  co_await engine::WaitForEndOfFrame{};
  engine::Transform* t = transform();
  const engine::Vector3 from = t->position();
  // The hop goes 2.2 units to the left whichever way he faces, and ends at the height where it
  // began.
  destDie = {from.x - 2.2f, from.y, from.z};
  timeDieJump = 0.55f;
  if (isDieJumping) co_return;
  isDieJumping = true;
  // A position animation: the body must not fall while it runs.
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (body) {
    body->SetKinematic(true);
    body->velocity = {0.0f, 0.0f};
  }
  float time = 0.0f;
  while (time <= 1.0f) {
    const float k = std::clamp(time, 0.0f, 1.0f);
    // Half a sine wave on top of the straight path. From (10, 2) with a height of 1.5, time 0.5
    // gives (8.9, 3.5), and time 1 would give (7.8, 2).
    const float lift = std::sin(time * std::numbers::pi_v<float>) * jumpDieHeight;
    t->SetPosition({from.x + (destDie.x - from.x) * k, from.y + (destDie.y - from.y) * k + lift, from.z});
    // One step per frame: a fixed step of 0.02 adds about 0.036, which makes 28 positions, the
    // last at about 0.98 of the way.
    time += engine::Time::fixedDeltaTime() / timeDieJump;
    co_await engine::NextFrame{};
  }
  isDieJumping = false;
  // Hands the body back to physics; its colliders are normally off by now.
  if (body) body->SetKinematic(false);
}
