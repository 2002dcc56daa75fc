/*
 * Builds the shared list of revival places from the hero's start, one check point and this
 * object's children. Start records the start position and the finish, and LoadPosRevive needs
 * both, so it must run after Start. Points beyond the finish count as part of the hidden area and
 * carry its environment; the rest are main map points.
 */
#include "hero/LoadRevivalPos.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/MapHidden.h"
#include "platform/engine/Engine.h"
#include "world/CheckPoint.h"

void LoadRevivalPos::Start() {
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("BrumoPlayer")) {
    const engine::Vector3 p = hero->transform()->position();
    startPosition = {p.x, p.y};
  }
  if (GameData::typeMap == Constants::BOSS_MAP) {
    finish = GameData::trMaxX;
  } else if (engine::GameObject* end = engine::GameObject::FindWithTag("finish")) {
    finish = end->transform();
  }
  // Published last, so code that finds Instance set also finds the start position and finish
  // filled in.
  Instance = this;
}

int LoadRevivalPos::CheckEnvironment() {
  switch (GameData::typeUnderMap) {
    case 3: return Constants::ENVIRONMENT_UNDER_HIDDEN_MAP;
    case 2: return Constants::ENVIRONMENT_WATER;
    case 4: return Constants::ENVIRONMENT_SKY;
    default: return Constants::ENVIRONMENT_NORMAL;
  }
}

void LoadRevivalPos::LoadPosRevive() {
  // A level without a finish (or a boss level without its right bound) counts everything as main map.
  engine::Transform* end = finish.Get();
  const engine::Vector3 finishPos = end ? end->position() : engine::Vector3(1e9f, 0.0f, 0.0f);
  GameData::vtFinish = {finishPos.x, finishPos.y};

  auto& list = GameData::lstRevival;
  list.emplace_back(startPosition.x, startPosition.x, startPosition.y, Constants::ENVIRONMENT_NORMAL, false);

  bool exitMapHidden = false;
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) {
    if (MapHidden* pipes = hero->hiddenMap.Get()) exitMapHidden = pipes->exitMapHidden;
  }
  // With enterPos.x 20 and spawnPos.x 40, this is 30 once the hero has left through the exit pipe,
  // and 40 before that.
  middleTrunk = exitMapHidden ? (GameData::enterPos.x + GameData::spawnPos.x) * 0.5f : GameData::spawnPos.x;
  const int env = CheckEnvironment();
  // An enterPos of exactly zero means no pipe, and then even points beyond the finish are listed
  // as main map.
  const bool hasPipe = !(GameData::enterPos == engine::Vector3(0.0f, 0.0f, 0.0f));

  auto add = [&](engine::Vector3 at) {
    if (hasPipe && at.x > finishPos.x) {
      // The first value stands for the point's place on the main map: with the finish at 200 and
      // middleTrunk 30, a point at 250 is entered under 30 but keeps 250 as its real x.
      list.emplace_back(middleTrunk, at.x, at.y, env, true);
    } else {
      list.emplace_back(at.x, at.x, at.y, Constants::ENVIRONMENT_NORMAL, false);
    }
  };
  if (CheckPoint* point = engine::FindObjectOfType<CheckPoint>()) {
    checkPoint = point->transform()->position();
    add(checkPoint);
  }
  for (engine::Transform* child : transform()->Children()) add(child->position());
  // A stable sort keeps entries that compare equal in the order they were added: start, check
  // point, then children.
  std::stable_sort(list.begin(), list.end());
}
