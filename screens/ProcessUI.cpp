/*
 * Start copies the level's geometry into a Track and derives the total length and the environment
 * code once. Each FixedUpdate that passes ShouldSetText then turns the hero's x into a fraction
 * through Progress, and Place stores it in tempPos and draws it. The three static functions depend
 * on their arguments alone, so they can be checked without a scene.
 */
#include "screens/ProcessUI.h"

#include <algorithm>

#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "world/GameController.h"

namespace {
constexpr int kBossMap = 7;

bool SecretAreaOnTheWay(int typeUnderMap) { return typeUnderMap == 2 || typeUnderMap == 3; }
}  // namespace

void ProcessUI::Fields(engine::FieldVisitor& f) {
  f("imgProcessFill", imgProcessFill);
  f("imgPlayer", imgPlayer);
  f("imgProcess", imgProcess);
  f("txtProcess", txtProcess);
}

// Sums three legs when the way leads through a secret area. Start 0, entrance 40, fall 100, exit
// 130, spawn 50 and finish 120 give 40 + 30 + 70 = 140.
float ProcessUI::TotalDistance(const Track& t) {
  float total = 0.0f;
  if (t.typeMap != kBossMap && SecretAreaOnTheWay(t.typeUnderMap)) {
    total = (t.enterX - t.posStartX) + (t.exitX - t.fallDownX) + (t.finish - t.spawnX);
  } else {
    total = t.finish - t.posStartX;
  }
  return total > 0.0f ? total : 0.0f;
}

int ProcessUI::Environment(const Track& t, bool heroInSecretArea) {
  if (SecretAreaOnTheWay(t.typeUnderMap)) return 2;
  return heroInSecretArea ? 0 : 1;
}

float ProcessUI::Progress(const Track& t, int env, float total, float heroX, bool inSecret, float last) {
  // A zero total must leave here, before the division below.
  if (total <= 0.0f || env == 0) return last;
  float run = 0.0f;
  if (env == 1) {
    // A hero behind the start counts as standing on it, so the run is never negative.
    run = std::max(heroX, t.posStartX) - t.posStartX;
  } else if (inSecret) {
    // With the numbers at TotalDistance, a hero at 115 inside the area has run 40 + 15 = 55 of
    // 140, about 0.39. Past the exit the leg stops growing.
    run = (t.enterX - t.posStartX) + (std::min(heroX, t.exitX) - t.fallDownX);
  } else if (heroX >= t.spawnX && heroX <= t.finish) {
    run = (t.enterX - t.posStartX) + (t.exitX - t.fallDownX) + (heroX - t.spawnX);
  } else {
    run = heroX - t.posStartX;
  }
  return std::clamp(run / total, 0.0f, 1.0f);
}

void ProcessUI::Start() {
  if (engine::Camera* camera = engine::Camera::main()) cam = camera->transform();
  track.typeMap = GameData::typeMap;
  track.typeUnderMap = GameData::typeUnderMap;
  track.posStartX = GameData::posStartX;
  track.enterX = GameData::enterPos.x;
  track.exitX = GameData::exitPos.x;
  track.fallDownX = GameData::fallDownPos.x;
  track.spawnX = GameData::spawnPos.x;
  // A level without its end marker has no length to measure: the bar stays where it is.
  const char* tag = GameData::typeMap == kBossMap ? "EnemiesObstacles" : "finish";
  // On a boss map the run ends at an object tagged EnemiesObstacles instead of a finish marker.
  engine::GameObject* end = engine::GameObject::FindWithTag(tag);
  finish = end ? end->transform()->position().x : track.posStartX;
  track.finish = finish;
  totatDistance = TotalDistance(track);
  environment = Environment(track, GameData::inSecretMap);
  // SetProcess overwrites tempPos, so a value already there is kept aside and put back afterwards.
  const float stored = tempPos;
  SetProcess();
  if (stored > 0.0f) Place(stored);
}

bool ProcessUI::ShouldSetText() const {
  BrumoAction* action = BrumoAction::instance.Get();
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  GameController* gc = GameController::Instance.Get();
  engine::Transform* camera = cam.Get();
  if (!hero || (action && action->check) || (gc && gc->gameState == GameController::GAME_STATE::WIN)) return false;
  // While the hero is left of the camera's centre the bar holds still; without a camera this test
  // is skipped.
  return !camera || hero->transform()->position().x >= camera->position().x;
}

void ProcessUI::FixedUpdate() {
  if (ShouldSetText()) SetProcess();
}

void ProcessUI::SetProcess() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  const float heroX = hero ? hero->transform()->position().x : track.posStartX;
  Place(Progress(track, environment, totatDistance, heroX, GameData::inSecretMap, tempPos));
}

void ProcessUI::Place(float value) {
  tempPos = value;
  if (engine::Image* fill = imgProcessFill.Get()) fill->SetFillAmount(value);
  if (engine::RectTransform* marker = imgPlayer.Get()) {
    engine::Vector2 p = marker->anchoredPosition();
    // Maps 0 to -444, 1 to -3.7 and 0.5 to -223.85.
    p.x = posStart + (posEnd - posStart) * value;
    marker->SetAnchoredPosition(p);
  }
}
