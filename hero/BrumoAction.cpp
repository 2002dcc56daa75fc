/*
 * Decides what happens when the hero touches something: triggers cover hazards, pick-ups, the boss
 * arena and the castle, collisions cover fliers' heads, boss stones and the finish pole. Winning
 * is a chain: FlagPoleCheck finds the pole segment, EarnPoleBonus pays for it and calls MoveDown,
 * the slide ends in MoveFinish, Update then walks him right, and the castle trigger calls
 * CastleFinish. Flags such as isCanEarnBonus and moveCastle keep the stages from running twice.
 * Score and power-ups are shared state in GameData. Coins from blocks are paid here too.
 */
#include "hero/BrumoAction.h"

#include <charconv>
#include <string>
#include <system_error>

#include "bosses/BossBase.h"
#include "camera/CameraFollow.h"
#include "core/BGSounds.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SoundBase.h"
#include "economy/ItemInfo.h"
#include "enemies/Bird.h"
#include "enemies/Enemy.h"
#include "enemies/SeaBoom.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
#include "hero/ScoreObject.h"
#include "hero/TestControllEditor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/Canvas.h"
#include "screens/TVXLeaderboard.h"
#include "screens/UIGameController.h"
#include "services/LogEventFireBase.h"
#include "world/GameController.h"
#include "world/MapLevel.h"

using engine::GameObject;
using engine::Physics2D;

namespace {

constexpr int kHeroLayer = 8;
constexpr int kBossMap = 7;
constexpr float kStarScore = 250.0f;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The clip comes as a member pointer, so it is read only after SoundBase is known to exist.
// Without an audio source, SoundBase plays it itself.
void PlayOn(engine::AudioSource* audio, engine::AudioClip SoundBase::*clip) {
  SoundBase* sb = SoundBase::Instance.Get();
  if (!sb) return;
  if (audio) {
    audio->PlayOneShot(sb->*clip);
  } else {
    sb->PlaySound(sb->*clip);
  }
}


// The pole segment's score is its name in decimal digits; anything else is level data gone wrong.
int SegmentScore(const std::string& name) {
  int value = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, value);
  // The whole name must be a number that fits: "500" gives 500, while "500a", "-5", an empty name
  // or a number too large for int give 0.
  if (ec != std::errc() || ptr != end || value < 0) {
    engine::Debug::LogError("BrumoAction: the pole segment '" + name + "' is not named by its score; it scores 0");
    return 0;
  }
  return value;
}

}  // namespace

void BrumoAction::Fields(engine::FieldVisitor& f) {
  f("audio", audio);
  f("particleWin", particleWin);
  f("bonusLabelSpeed", bonusLabelSpeed);
}

BrumoPlayerController* BrumoAction::Hero() {
  // Looked up on demand as well as in Start, so a contact that arrives earlier still finds the
  // controller. The result can be null, and the callers test for it.
  if (!brumoController) brumoController = GetComponent<BrumoPlayerController>();
  return brumoController.Get();
}

void BrumoAction::Start() {
  instance = this;
  brumoController = GetComponent<BrumoPlayerController>();
  // y is the base height for the end of the pole slide in MoveDown; a boss map skips the search
  // and its warning.
  if (GameData::typeMap != kBossMap) {
    if (GameObject* ground = GameObject::FindWithTag("posGroundFinish")) {
      y = ground->transform()->position().y;
    } else {
      // Without the marker the slide ends where the hero grabs the pole.
      y = transform()->position().y;
      engine::Debug::LogWarning("BrumoAction: the level has no object tagged posGroundFinish");
    }
  }
}

void BrumoAction::OnEnable() {
  // The callback keeps a handle and tests it on each call, so it does not depend on this object
  // still being there.
  engine::Handle<BrumoAction> self = this;
  evAddCoin = [self](int coins) {
    if (BrumoAction* a = self.Get()) a->Instance_evBuyCoin(coins);
  };
}

void BrumoAction::OnDisable() { evAddCoin = nullptr; }

void BrumoAction::OnDestroy() {
  // Cleared only if it still points here; another hero may have taken the place in his own Start.
  if (instance.Get() == this) instance = nullptr;
}

void BrumoAction::Update() {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  // The tween carries him down the pole; gravity must not build up a fall meanwhile.
  if (sliding_ && hero->rig2d) hero->rig2d->velocity = {};
  // Set by MoveFinish and repeated each frame, this is the walk from the pole to the castle.
  if (moveFinish) hero->MovePlayer(1.0f);
  // The bonus label rises at its own pace every frame, not one step per contact.
  if (hero->isCanEarnBonus) {
    if (engine::Text* label = hero->txtScoreBonus.Get()) {
      const engine::Vector3 to{hero->vPos.x, hero->vPos.y + 10.0f, hero->vPos.z};
      engine::Transform* t = label->transform();
      const engine::Vector3 at = t->position();
      const engine::Vector3 d{to.x - at.x, to.y - at.y, to.z - at.z};
      const float left = d.magnitude();
      const float step = bonusLabelSpeed * engine::Time::deltaTime();
      // The last step lands exactly on the target, so the label cannot overshoot and swing back.
      if (left <= step || left <= 0.0f) {
        t->SetPosition(to);
      } else {
        // The share of the way covered in this frame: with 2 left and a step of 0.5, k is 0.25.
        const float k = step / left;
        t->SetPosition({at.x + d.x * k, at.y + d.y * k, at.z + d.z * k});
      }
    }
  }
}

// ----------------------------------------------------------------------------- triggers

void BrumoAction::OnTriggerEnter2D(engine::Collider2D* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  BrumoPlayerController* hero = Hero();
  if (!go || !hero || hero->playerState == BrumoPlayerController::PlayerState::DIE) return;
  // Several of the hero's colliders can enter one pick-up in the same step: once it is taken
  // (switched off) the later entries must not pay it again.
  if (!go->activeInHierarchy()) return;
  const std::string& objName = go->name;
  const std::string& tag = go->tag;
  // The first match wins, so one entry has one effect. A castle that fails its extra conditions
  // still goes through the tag tests further down.
  if (objName == "SpriderWeb") {
    if (hero->playerDie) hero->playerDie->Die();
  } else if (objName == "castle_finish" && !moveCastle && hero->isMoveToCastle) {
    // Only a won level (the pole, a boss) walks into the castle; jumping past the pole is no win.
    CastleFinish();
  } else if (tag == "Trap") {
    if (hero->playerDie) hero->playerDie->Die();
  } else if (Has(tag, "sea_bomb") || tag == "elementBossStone") {
    Hazard(go);
  } else if (objName == "BombAnimation") {
    EatFlower(go);
  } else if (Has(tag, "star")) {
    EatStar(go);
  } else if (Has(tag, "CameraBorder")) {
    if (hero->testControll) hero->testControll->MoveCancel();
  } else if (tag == "EnemiesObstacles" && !check) {
    // Stays set, so entering the obstacle again does not restart the boss music or move the camera
    // limit.
    check = true;
    const engine::Vector3 p = go->transform()->position();
    if (CameraFollow* cam = CameraFollow::Instance.Get()) cam->SetCamMeetBoss({p.x, p.y});
    BGSounds::PlayMusicClip(&BGSounds::boss_music);
    engine::Trace::Event("boss_arena", {{"x", p.x}, {"y", p.y}});
  }
}

void BrumoAction::Hazard(GameObject* go) {
  BrumoPlayerController* hero = Hero();
  // The order of the tests is the rule: an immotal hero is left alone, a shield absorbs the hit, a
  // power-up is lost in place of a life, and only then does he die.
  if (!hero || hero->immotal) return;
  if (go->tag == "elementBossStone") {
    // The stone belongs to the boss on its parent object, and does no harm while that boss is not
    // hurtable. A stone without such a parent counts as harmful.
    engine::Transform* parent = go->transform()->parent();
    BossBase* boss = parent ? parent->gameObject()->GetComponent<BossBase>() : nullptr;
    if (boss && !boss->hurtable) return;
  }
  // Comes before the shield test, so the mine explodes on a shielded hero too.
  if (SeaBoom* mine = go->GetComponent<SeaBoom>()) {
    SoundBase::PlayClip(&SoundBase::explosion);
    if (engine::Animator* a = mine->anim.Get()) a->Play("explosive");
  }
  if (GameData::playerHasSheild) return;
  // Either power-up is enough to survive. Setting immotal makes the next Hazard call return at
  // once, so one mine cannot take the power-up and then the life.
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    if (hero->item) hero->item->SetPlayerNormal();
    Physics2D::IgnoreLayerCollision(kHeroLayer, 20, true);
    hero->immotal = true;
  } else if (hero->playerDie) {
    hero->playerDie->Die();
  }
}

void BrumoAction::EatFlower(GameObject* go) {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  // Both branches leave the hero big and able to shoot; only one who already had the mushroom is
  // logged as earning bombs.
  if (GameData::playerHasMush) {
    GameData::playerCanShoot = true;
    hero->SetHatBomb();
    LogEventFireBase::LogEarnItem(1, "bombs", "in_game", GameData::level);
  } else {
    GameData::playerHasMush = true;
    hero->SetHatBomb();
    GameData::playerCanShoot = true;
  }
  if (UIGameController* ui = UIGameController::instance.Get()) ui->SetBtnShoot();
  if (const ScoreObject* so = go->GetComponent<ScoreObject>()) GameData::scores += static_cast<float>(so->score);
  if (hero->item) hero->item->SetPlayerHasMush();
  PlayOn(audio.Get(), &SoundBase::acEatMush);
  // Switching off the parent makes the flower inactive in the hierarchy as well, which is what
  // OnTriggerEnter2D tests to refuse a second entry.
  engine::Transform* parent = go->transform()->parent();
  (parent ? parent->gameObject() : go)->SetActive(false);
  engine::Trace::Event("flower", {{"fire", GameData::playerCanShoot}, {"big", GameData::playerHasMush}});
}

void BrumoAction::EatStar(GameObject* go) {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  // Flag, image, music and the switch for layer 26 belong together; BossStoneCollision takes back
  // all four when a stone breaks the shield.
  GameData::playerHasSheild = true;
  if (hero->ShieldImage) hero->ShieldImage->SetActive(true);
  Physics2D::IgnoreLayerCollision(kHeroLayer, 26, true);
  go->SetActive(false);
  GameData::scores += kStarScore;
  PlayOn(audio.Get(), &SoundBase::shield_impact);
  BGSounds::PlayMusicClip(&BGSounds::starBonus);
  LogEventFireBase::LogEarnItem(1, "shield", "in_game", GameData::level);
  engine::Trace::Event("star", {{"score", GameData::scores}});
}

// ----------------------------------------------------------------------------- collisions

void BrumoAction::OnCollisionEnter2D(engine::Collision2D& collision) { CollisionEntered(collision.gameObject()); }

void BrumoAction::CollisionEntered(GameObject* go) {
  BrumoPlayerController* hero = Hero();
  if (!go || !hero) return;
  if (hero->playerState == BrumoPlayerController::PlayerState::DIE) {
    if (Has(go->tag, "CameraBorder") && hero->testControll) hero->testControll->MoveCancel();
    // A dead hero falling past the pole wins nothing.
    return;
  }
  if (go->name == "Head_Fly") {
    // The head is a child object, while the Enemy, Bird and box sit on its parent. An enemy with
    // boots is not killed by this contact.
    engine::Transform* parent = go->transform()->parent();
    GameObject* body = parent ? parent->gameObject() : nullptr;
    Enemy* enemy = body ? body->GetComponent<Enemy>() : nullptr;
    if (enemy && enemy->haveBoots == Enemy::HAVE_BOOTS::NO) {
      if (Bird* bird = body->GetComponent<Bird>()) bird->moveDir = Bird::MOVE_DIR::NORMAL;
      // As a trigger the body no longer blocks the hero while it dies.
      if (auto* box = body->GetComponent<engine::BoxCollider2D>()) box->isTrigger = true;
      enemy->Die();
    }
  } else if (go->tag == "elementBossStone" && !hero->immotal) {
    BossStoneCollision(go);
  }
  // Reached after either branch above; the tag test inside sorts out what is no pole.
  FlagPoleCheck(go);
}

void BrumoAction::BossStoneCollision(GameObject* go) {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  // The power-up goes first here and the shield stays whole; in Hazard the shield is tested first
  // and is not used up.
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    if (hero->item) hero->item->SetPlayerNormal();
    Physics2D::IgnoreLayerCollision(kHeroLayer, 20, true);
    hero->immotal = true;
  } else if (GameData::playerHasSheild) {
    // The stone now passes through instead of pushing against the hero who has just lost his
    // shield.
    if (auto* circle = go->GetComponent<engine::CircleCollider2D>()) circle->isTrigger = true;
    // The stone takes the whole shield, not only its flag: the image, the star music and the
    // star's layer switch go with it, as when the shield runs out.
    GameData::playerHasSheild = false;
    if (hero->ShieldImage) hero->ShieldImage->SetActive(false);
    if (BGSounds* bg = BGSounds::Instance.Get()) bg->PlayMusic(bg->curClip);
    Physics2D::IgnoreLayerCollision(kHeroLayer, 26, false);
    hero->immotal = true;
  } else if (hero->playerDie) {
    hero->playerDie->Die();
  }
}

// ----------------------------------------------------------------------------- the finish

void BrumoAction::FlagPoleCheck(GameObject* go) {
  BrumoPlayerController* hero = Hero();
  if (!hero || !Has(go->tag, "Bonus")) return;
  const engine::Vector3 p = hero->playerPosition();
  // The contact only tells that he touched the pole. This line at his own height picks the
  // segment, so the score depends on how high he grabbed it: from (50, 3) it reaches to (50.3, 3).
  const engine::RaycastHit2D hit = Physics2D::Linecast({p.x, p.y}, {p.x + 0.3f, p.y}, "Bonus");
  // Sliding down brings him past lower segments, and this flag keeps them from paying as well.
  if (!hit || hero->isCanEarnBonus) return;
  GameObject* segment = hit.collider->gameObject();
  if (segment->tag == "Bonus") EarnPoleBonus(segment);
}

void BrumoAction::EarnPoleBonus(GameObject* segment) {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  if (GameObject* win = particleWin.Get()) win->SetActive(true);
  // Closes FlagPoleCheck to further contacts and also starts the rise of the label in Update.
  hero->isCanEarnBonus = true;
  const int bonus = SegmentScore(segment->name);
  hero->vBonus = segment->transform()->position();
  if (engine::Text* label = hero->txtScoreBonus.Get()) {
    label->text = "+ " + std::to_string(bonus);
    label->gameObject()->SetActive(true);
    label->transform()->SetPosition(hero->vBonus);
  }
  // Has to come before SetStarFinish, which rates the level by this total, so the pole bonus can
  // still earn a star.
  GameData::scores += static_cast<float>(bonus);
  engine::Trace::Event("pole_bonus", {{"bonus", bonus}, {"score", GameData::scores}});
  // Both flags are conditions further on: outside a boss map SetStarFinish returns without
  // isAutoMove, and the castle trigger ignores him without isMoveToCastle.
  hero->isAutoMove = true;
  hero->isMoveToCastle = true;
  MoveDown();
  SetStarFinish();
  GameController* gc = GameController::Instance.Get();
  if (gc) {
    gc->SetNextLevel();
    gc->gameState = GameController::GAME_STATE::WIN;
  }
  EventDispatcherExtension::PostEvent(this, EventID::WinPlayer);
  SoundBase::PlayClip(&SoundBase::cheer);
}

void BrumoAction::MoveDown() {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  if (GameController* gc = GameController::Instance.Get()) {
    if (engine::CanvasScaler* gui = gc->gGameGUI.Get()) gui->gameObject()->SetActive(false);
  }
  GameData::inSecretMap = false;
  // How far above y he stops: with the mushroom he ends higher than without it.
  const float a = GameData::playerHasMush ? 0.7f : 0.45f;
  engine::Transform* t = hero->transform();
  if (t->localScale.x < 0.0f) t->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  const float target = y + a;
  // Half a second per unit, so the speed is the same from any height. From 6 with y 1 and the
  // mushroom, the target is 1.7 and the slide takes 2.15 s.
  const float duration = (t->position().y - target) * 0.5f;
  // Grabbed at or below the slide's end: no slide (a zero or negative time would snap him up).
  if (duration <= 0.0f) {
    // Called directly because no tween will do it; otherwise he would never start walking to the
    // castle.
    MoveFinish();
    return;
  }
  // Makes Update clear his velocity each frame until MoveFinish resets it.
  sliding_ = true;
  engine::Handle<BrumoAction> self = this;
  engine::Tweens::MoveY(t, target, duration).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (BrumoAction* action = self.Get()) action->MoveFinish();
  });
}

void BrumoAction::MoveFinish() {
  sliding_ = false;
  Physics2D::IgnoreLayerCollision(kHeroLayer, 17, true);
  if (BrumoPlayerController* hero = Hero()) hero->playerState = BrumoPlayerController::PlayerState::MOVE_RIGHT;
  // From the next Update on he walks right without input.
  moveFinish = true;
  engine::Trace::Event("walk_to_castle", {{"y", transform()->position().y}});
}

void BrumoAction::CastleFinish() {
  // Set first, so touching the castle again cannot open the level dialog a second time.
  moveCastle = true;
  if (GameController* gc = GameController::Instance.Get()) gc->ShowDialogLevelComplete();
  engine::Trace::Event("castle_finish", {{"x", transform()->position().x}});
}

void BrumoAction::SetStarFinish() {
  if (GameData::isNoel) return;
  BrumoPlayerController* hero = Hero();
  // Outside a boss map the rating needs a hero on his finishing walk; on a boss map it works
  // without one.
  if ((!hero || !hero->isAutoMove) && GameData::typeMap != kBossMap) return;
  GameController* gc = GameController::Instance.Get();
  MapLevel* map = MapLevel::instance.Get();
  // Without a map the run rates 0 stars.
  const int stars = map ? map->StarLevel(GameData::scores) : 0;
  const int level = gc ? gc->curLevel : GameData::level;
  if (gc) gc->curStar = stars;
  engine::Debug::Log(" GameController.curStar " + std::to_string(stars) + "|" + std::to_string(GameData::scores) +
                     "GameData.level" + std::to_string(level));
  // Only an improvement is stored: with 2 on record, 3 replaces it and 1 does not. curStar holds
  // the result of this run either way.
  const bool better = GameData::LevelStars(level) < stars;
  if (better) GameData::SetLevelStars(level, stars);
  engine::Trace::Event("level_rated", {{"level", level}, {"stars", stars}, {"stored", better}});
  // The board is built again the next time it is opened, with this rating in it.
  if (TVXLeaderboard* board = TVXLeaderboard::Instance.Get()) board->UpdateLeaderboardClick();
  TVXLeaderboard::getSuccessLeaderboard = false;
}

// ----------------------------------------------------------------------------- coins

void BrumoAction::InitCoinFromBlock(engine::Vector3 vPos) {
  BrumoPlayerController* hero = Hero();
  if (!hero || hero->playerState == BrumoPlayerController::PlayerState::DIE) return;
  if (GameDataController* gdc = GameDataController::Instance.Get()) {
    const ItemInfo* items = gdc->item.Get();
    // A coin is worth the score of the first entry in the item list; with no list it still counts
    // as a coin but adds no score.
    if (items && !items->lstItem.empty()) GameData::scores += static_cast<float>(items->lstItem[0].score);
  }
  GameData::totalCoinsCollect += 1;
  GameData::SetCoin(1);
  // Has to follow SetCoin: the handler ignores the number passed and reads the balance again for
  // the label.
  if (evAddCoin) evAddCoin(1);
  // Only the show is left from here on. The coin is already paid, so a failed Instantiate costs
  // the player nothing.
  GameObject* coin = engine::Instantiate(hero->gCoin, {vPos.x, vPos.y + 0.3f, 0.0f}, engine::Quaternion::identity());
  if (!coin) return;
  // With its box off, the hopping coin cannot be collected through it and paid a second time.
  if (auto* box = coin->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  auto* body = coin->GetComponent<engine::Rigidbody2D>();
  // The upward push needs a body, so one is added when the coin has none.
  if (!body) body = coin->AddComponent<engine::Rigidbody2D>();
  body->AddForce({0.0f, 300.0f});
  GameData::FadeTo(0.0f, 1.0f, coin);
  engine::Trace::Event("coin_from_block", {{"coins", GameData::GetCoin()}});
}

void BrumoAction::Instance_evBuyCoin(int /*coins*/) {
  GameController* gc = GameController::Instance.Get();
  UIGameController* ui = gc ? gc->ui.Get() : nullptr;
  // The controller's own screen comes first, the global one is the fallback; with neither, the
  // label is skipped and the balance still stands.
  if (!ui) ui = UIGameController::instance.Get();
  engine::Text* label = ui ? ui->txtCoin.Get() : nullptr;
  if (label == nullptr) return;
  std::string shown = GameData::RECoin(GameData::GetCoin());
  label->text.swap(shown);
}
