/*
 * Moves the hero between the main map and the sky area by setting his transform and the shared
 * GameData state. MoveToSecretMap takes him to the x of fallDownPos; touching an object tagged
 * trunkExit takes him back to the x of spawnPos, with his body hanging still. Timed coroutines
 * then finish the return: inSecretMap is cleared after 0.9 s, and gravity comes back after 1.0 s.
 */
#include "hero/CloundMap.h"

#include "camera/MapBackGround.h"
#include "core/BGSounds.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "hero/BrumoPlayerController.h"
#include "hero/MapHidden.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/GameController.h"

namespace {

constexpr float kFadeSeconds = 2.0f;

}  // namespace

void CloundMap::Fields(engine::FieldVisitor& f) { f("imgClound", imgClound); }

void CloundMap::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  // Read once, before any hang sets the scale to 0; EndHang puts this value back.
  gravity = rb ? rb->gravityScale : 0.0f;
  mapHidden = GetComponent<MapHidden>();
  brumoPlayerController = BrumoPlayerController::Instance;
}

void CloundMap::MoveToSecretMap() {
  if (GameController* gc = GameController::Instance.Get()) gc->gameState = GameController::GAME_STATE::RUNNING;
  transform()->SetPosition({GameData::fallDownPos.x, 0.0f, 0.0f});
  GameData::inSecretMap = true;
  if (SoundManager* sm = SoundManager::Instance.Get()) sm->SetSoundBGType();
  if (BrumoPlayerController* hero = brumoPlayerController.Get()) hero->onExitTeleportPortal();
  if (MapHidden* pipes = mapHidden.Get()) {
    if (MapBackGround* bg = pipes->hiddenMapBg.Get()) bg->ShowBgSkyMap();
  }
  // The ride's clouds stay with the view while the hero is up there.
  if (engine::Transform* clouds = imgClound.Get()) clouds->gameObject()->SetActive(true);
  engine::Trace::Event("sky_arrived", {{"x", GameData::fallDownPos.x}, {"y", 0.0f}});
}

void CloundMap::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("trunkExit")) return;
  // The tag alone is not enough: under another area type, or with inSecretMap already cleared, the
  // touch does nothing here.
  if (GameData::typeUnderMap != Constants::SKY_MAP || !GameData::inSecretMap) return;
  ExitFromSecretMap();
  if (MapHidden* pipes = mapHidden.Get()) pipes->exitMapHidden = true;
}

void CloundMap::ExitFromSecretMap() {
  BGSounds::PlayMusicClip(&BGSounds::world1_music);
  // Detached before the hero is moved below, so the clouds are not carried along to the main map
  // by a parent.
  if (engine::Transform* clouds = imgClound.Get()) clouds->SetParent(nullptr);
  MapHidden* pipes = mapHidden.Get();
  if (pipes) {
    pipes->FadeUI();
    StartCoroutine(EndFade());
    pipes->check = true;
  }
  // Only x comes from spawnPos; y is set to 0, just as on arrival in the sky area.
  transform()->SetPosition({GameData::spawnPos.x, 0.0f, 0.0f});
  if (engine::Rigidbody2D* body = rb.Get()) {
    body->gravityScale = 0.0f;
    // Hanging means hanging: a fall begun before the touch must not carry on without gravity.
    body->velocity = {0.0f, 0.0f};
  }
  // Neither coroutine depends on MapHidden, so gravity and inSecretMap are restored even when the
  // object has no such component.
  StartCoroutine(LeaveSkyArea());
  StartCoroutine(EndHang());
  engine::Trace::Event("sky_exit", {{"x", GameData::spawnPos.x}, {"y", 0.0f}});
}

engine::Coroutine CloundMap::EndFade() {
  co_await engine::WaitForSeconds(kFadeSeconds);
  if (MapHidden* pipes = mapHidden.Get()) pipes->check = false;
}

// Its wait is 0.1 s shorter than EndHang's, so inSecretMap is meant to be false by the time the
// hero's onExitTeleportPortal is called there. On the way up the same call is made with the flag
// true.
engine::Coroutine CloundMap::LeaveSkyArea() {
  co_await engine::WaitForSeconds(kBackOnMainMap);
  GameData::inSecretMap = false;
}

engine::Coroutine CloundMap::EndHang() {
  co_await engine::WaitForSeconds(kHangSeconds);
  if (engine::Rigidbody2D* body = rb.Get()) body->gravityScale = gravity;
  if (BrumoPlayerController* hero = brumoPlayerController.Get()) hero->onExitTeleportPortal();
  if (MapHidden* pipes = mapHidden.Get()) pipes->check = false;
}
