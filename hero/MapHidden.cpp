#include "hero/MapHidden.h"

#include <functional>

#include "camera/BackGroundManager.h"
#include "camera/MapBackGround.h"
#include "core/BGSounds.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerAnimatiorController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

// Only the first four parts of the hero's first child come back after a journey; the others are
// shown by whatever owns them.
constexpr int kPartsShownAfterTravel = 4;
constexpr float kFadeSeconds = 2.0f;
constexpr float kArrivalDelay = 1.0f;


// Where the hero and the view are, so a scripted run shows that the camera came along.
void TracePosition(std::string_view event, engine::Vector3 at, nlohmann::json fields = nlohmann::json::object()) {
  fields["x"] = at.x;
  fields["y"] = at.y;
  fields["inSecretMap"] = GameData::inSecretMap;
  if (engine::Camera* view = engine::Camera::main()) fields["cameraX"] = view->transform()->position().x;
  engine::Trace::Event(event, fields);
}

}  // namespace

void MapHidden::Fields(engine::FieldVisitor& f) {
  f("body", body);
  f("animpanelChangeFade", animpanelChangeFade);
  f("hiddenMapBg", hiddenMapBg);
  f("imgStarPlayer", imgStarPlayer);
}

void MapHidden::Start() {
  brumo = GetComponent<BrumoPlayerController>();
  rig2d = GetComponent<engine::Rigidbody2D>();
  curGravity = rig2d ? rig2d->gravityScale : 0.0f;
  // The hero's own trigger box is not part of his body: the first solid box besides the body box.
  for (auto* b : GetComponents<engine::BoxCollider2D>()) {
    if (!b->isTrigger && b != body.Get()) {
      box = b;
      break;
    }
  }
  circle = GetComponent<engine::CircleCollider2D>();
}

void MapHidden::FixedUpdate() {
  if (!isMoveMap) return;
  posYplayer = transform()->position().y + (GameData::playerHasMush ? 0.32f : 0.25f);
  if (posYtrunk >= posYplayer) notDieSitDownTrunk = true;
}

void MapHidden::SitDown() {
  if (!rig2d || rig2d->velocity.x != 0.0f || rig2d->velocity.y != 0.0f) return;
  // One journey at a time: a second press while sinking must not schedule a second arrival.
  if (checkSitSDowmTrunk || check) return;
  BrumoPlayerController* hero = brumo.Get();
  if (!GameData::inSecretMap && isMoveMap && hero && !hero->isSit) {
    Enter();
  } else if (isExitMap) {
    Exit();
  }
}

void MapHidden::Enter() {
  BrumoPlayerController* hero = brumo.Get();
  if (hero && hero->circle2D) hero->circle2D->SetEnabled(false);
  checkSitSDowmTrunk = true;
  TracePosition("pipe_enter", transform()->position());
  const bool deep = Sink();
  FadeUI();
  if (SoundBase* s = SoundBase::Instance.Get()) s->PlaySoundEffect(s->player_decrease);
  BGSounds::PlayMusicClip(&BGSounds::underground_bonus);
  // A sink that already reached the area arrives now, and only once: the delayed arrival would
  // pull the hero back to the entry and drop him a second time.
  if (deep) {
    Arrive();
  } else {
    StartCoroutine(Helper::StartAction(std::bind(&MapHidden::Arrive, this), kArrivalDelay));
  }
}

bool MapHidden::Sink() {
  HideForTravel();
  engine::Transform* t = transform();
  const engine::Vector3 p = t->position();
  t->SetPosition(engine::Vector3::MoveTowards(p, {p.x, kSinkFloor, p.z}, 4.5f * engine::Time::deltaTime()));
  const float depth = (GameData::playerHasMush || GameData::playerHasSheild) ? kSinkBig : kSinkSmall;
  sinkTween_ = engine::Tweens::MoveY(t, t->position().y - depth, 0.9f);
  return t->position().y <= kArriveAtOnce;
}

void MapHidden::Arrive() {
  // The sink may still be under way; it must not drag the hero back down after the drop.
  sinkTween_.Kill();
  engine::Transform* t = transform();
  t->SetPosition({GameData::enterPos.x, t->position().y, 0.0f});
  if (BackGroundManager* bg = BackGroundManager::Instance.Get()) bg->HideParralaxBg();
  BrumoPlayerController* hero = brumo.Get();
  if (!hero || !hero->isAlive()) return;
  if (hero->circle2D) hero->circle2D->SetEnabled(true);
  if (MapBackGround* bg = hiddenMapBg.Get()) bg->ShowBgHiddenMap();
  t->SetPosition({GameData::fallDownPos.x, 0.0f, 0.0f});
  checkSitSDowmTrunk = false;
  // Out of the pipe: projectiles hurt him again.
  notDieSitDownTrunk = false;
  GameData::inSecretMap = true;
  hero->onExitTeleportPortal();
  ShowAfterTravel();
  isMoveMap = false;
  if (SoundManager* sm = SoundManager::Instance.Get()) sm->SetSoundBGType();
  MapBackGround* bg = hiddenMapBg.Get();
  TracePosition("pipe_arrived", t->position(), {{"backdrop", bg && bg->gameObject()->activeInHierarchy()}});
}

void MapHidden::Exit() {
  BrumoPlayerController* hero = brumo.Get();
  if (hero && hero->circle2D) hero->circle2D->SetEnabled(false);
  checkSitSDowmTrunk = true;
  if (rig2d) rig2d->gravityScale = 0.0f;
  check = true;
  TracePosition("pipe_exit", transform()->position());
  StartCoroutine(ExitJourney());
  FadeUI();
  exitMapHidden = true;
  if (SoundBase* s = SoundBase::Instance.Get()) s->PlaySound(s->player_decrease);
  BGSounds::PlayMusicClip(&BGSounds::world1_music);
}

engine::Coroutine MapHidden::ExitJourney() {
  engine::Transform* t = transform();
  if (BrumoPlayerController* hero = brumo.Get()) hero->onEnterTeleportPortal();
  HideForTravel();
  exitTween_ = engine::Tweens::MoveY(t, t->position().y - 1.0f, 1.0f).OnComplete([t] {
    t->SetPosition({GameData::spawnPos.x, GameData::spawnPos.y - 1.0f, t->position().z});
  });
  isExitMap = false;

  co_await engine::WaitForSeconds(1.0f);
  // The routine and the tween end in the same frame and routines go first: without this the
  // camera would be told before the hero left the area, and a forward-only camera stays there.
  exitTween_.Complete();
  GameData::inSecretMap = false;
  if (BrumoPlayerController* hero = brumo.Get()) hero->onExitTeleportPortal();
  if (BackGroundManager* bg = BackGroundManager::Instance.Get()) bg->ShowParralaxBg();
  if (MapBackGround* bg = hiddenMapBg.Get()) bg->gameObject()->SetActive(false);

  co_await engine::WaitForSeconds(0.5f);
  const float top = GameData::spawnPos.y + ((GameData::playerHasMush || GameData::playerHasSheild) ? kRiseBig : 0.0f);
  engine::Tweens::MoveY(t, top, 1.0f);

  co_await engine::WaitForSeconds(0.5f);
  if (SoundBase* s = SoundBase::Instance.Get()) s->PlaySound(s->pipe_enter);

  co_await engine::WaitForSeconds(1.5f);
  BrumoPlayerController* hero = brumo.Get();
  if (hero && hero->circle2D) hero->circle2D->SetEnabled(true);
  notDieSitDownTrunk = false;
  checkSitSDowmTrunk = false;
  ShowAfterTravel();
  if (hero && hero->animator) {
    hero->animator->SetSwim(0.0f);
    hero->animator->EnableSwim(false);
  }
  check = false;
  TracePosition("pipe_exit_done", t->position());
}

void MapHidden::FadeUI() {
  engine::Animator* fade = animpanelChangeFade.Get();
  if (!fade) return;
  fade->gameObject()->SetActive(true);
  fade->Play("FadeUI");
  StartCoroutine(HideFadePanel());
}

engine::Coroutine MapHidden::HideFadePanel() {
  co_await engine::WaitForSeconds(kFadeSeconds);
  if (engine::Animator* fade = animpanelChangeFade.Get()) fade->gameObject()->SetActive(false);
}

void MapHidden::ShowPlayerImage() { DrawPlayerOn("BrumoPlayer", 0); }

// Behind the pipes while he passes through them.
void MapHidden::HidePlayerImage() { DrawPlayerOn("Default", -1); }

void MapHidden::DrawPlayerOn(const char* sortingLayer, int bodyOrder) {
  BrumoPlayerController* hero = brumo.Get();
  if (!hero) return;
  if (engine::Renderer* mesh = hero->meshBodyPlayer.Get()) {
    mesh->sortingLayerName = sortingLayer;
    mesh->sortingOrder = bodyOrder;
  }
  // The hat is drawn just over the body.
  if (engine::SpriteRenderer* hat = hero->spriteHat.Get()) {
    hat->sortingLayerName = sortingLayer;
    hat->sortingOrder = bodyOrder + 1;
  }
}

void MapHidden::HideForTravel() {
  HidePlayerImage();
  if (engine::GameObject* star = imgStarPlayer.Get()) star->SetActive(false);
  if (rig2d) rig2d->gravityScale = 0.0f;
  if (transform()->childCount() > 0) {
    engine::Transform* parts = transform()->GetChild(0);
    for (int i = 0; i < parts->childCount(); ++i) parts->GetChild(i)->gameObject()->SetActive(false);
  }
  SetCollidersTrigger(true);
}

void MapHidden::ShowAfterTravel() {
  ShowPlayerImage();
  if (engine::GameObject* star = imgStarPlayer.Get()) star->SetActive(GameData::playerHasSheild);
  if (rig2d) rig2d->gravityScale = curGravity;
  if (transform()->childCount() > 0) {
    engine::Transform* parts = transform()->GetChild(0);
    for (int i = 0; i < parts->childCount() && i < kPartsShownAfterTravel; ++i) {
      parts->GetChild(i)->gameObject()->SetActive(true);
    }
  }
  SetCollidersTrigger(false);
}

void MapHidden::SetCollidersTrigger(bool trigger) {
  if (engine::BoxCollider2D* b = box.Get()) b->isTrigger = trigger;
  if (engine::BoxCollider2D* b = body.Get()) b->isTrigger = trigger;
  if (engine::CircleCollider2D* c = circle.Get()) c->isTrigger = trigger;
}
