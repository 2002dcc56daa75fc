/*
 * Sets up one page of the world map in Awake. The unlock check runs first because it also fills
 * totalStar and starUnlockMap, which the star label prints afterwards. BuildButtons then makes one
 * button per level and lays it over the marker with the same index. Pages whose minLevel is 100 or
 * more skip both the check and the label but still get their buttons.
 */
#include "world/LevelLoadController.h"

#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/MapScroll.h"
#include "world/GameLevel.h"

void LevelLoadController::Fields(engine::FieldVisitor& f) {
  f("minLevel", minLevel);
  f("maxLevel", maxLevel);
  f("posSpawn", posSpawn);
  f("map", map);
  f("txtTotalStarUnlock", txtTotalStarUnlock);
}

void LevelLoadController::Awake() {
  if (minLevel < 100) CheckUnlockWorld();
  BuildButtons();
  if (engine::Text* label = txtTotalStarUnlock.Get(); label && minLevel < 100) {
    label->text = std::to_string(totalStar) + "/" + std::to_string(starUnlockMap);
  }
}

bool LevelLoadController::CheckUnlockWorld() {
  const int perWorld = GameData::perWorld;
  totalStar = GameData::TotalStarCurrent();
  starUnlockMap = GameData::GetStarCollectUnlock(minLevel);
  // With 20 levels a world and minLevel 21, the last level here is 40 and the next world starts at
  // 41.
  const int lastOfWorld = minLevel + perWorld - 1;
  const int nextFirst = minLevel + perWorld;
  engine::Debug::Log("GameData.perWorld " + std::to_string(perWorld) + "GameData.perWorld - 1 star: " +
                     std::to_string(GameData::LevelStars(lastOfWorld)) + "| unlock star" +
                     std::to_string(GameData::GetLevelUnlockWorld(nextFirst)));
  // The last world has no next one to open.
  if (nextFirst > GameData::maxLevel) return false;
  // A star count of -1 marks a last level not yet finished, so finishing it with 0 stars passes. A
  // nonzero mark on the next world means it was opened before.
  if (GameData::LevelStars(lastOfWorld) == -1 || totalStar < starUnlockMap ||
      GameData::GetLevelUnlockWorld(nextFirst) != 0) {
    return false;
  }
  GameData::UnlockLevel(nextFirst, "");
  // This mark makes later calls return false, so a world is opened and traced once.
  GameData::SetLevelUnlockWorld(nextFirst, 1);
  engine::Trace::Event("world_unlocked", {{"level", nextFirst}, {"stars", totalStar}, {"needed", starUnlockMap}});
  return true;
}

void LevelLoadController::BuildButtons() {
  // Without posSpawn the buttons become children of the page itself, among the markers.
  engine::Transform* parent = posSpawn.Get() ? posSpawn.Get() : transform();
  std::shared_ptr<const engine::Template> button = engine::Resources::LoadTemplate(kButtonTemplate);
  if (!button) {
    engine::Debug::LogError(std::string("the level button template ") + kButtonTemplate + " is missing");
    return;
  }
  // The markers are counted before any button is added under the page.
  const int markers = transform()->childCount();
  // Here maxLevel is a count, not a level number: minLevel 21 and maxLevel 20 give the levels 21
  // to 40.
  for (int index = 0; index < maxLevel; ++index) {
    engine::GameObject* copy = engine::Instantiate(button, parent);
    if (!copy) continue;
    copy->SetActive(true);
    if (GameLevel* level = copy->GetComponent<GameLevel>()) level->InitLevel(minLevel + index, map.Get());
    // Buttons beyond the last marker stay where the template puts them.
    if (index >= markers) continue;
    auto* marker = transform()->GetChild(index)->gameObject()->GetComponent<engine::RectTransform>();
    auto* rect = copy->GetComponent<engine::RectTransform>();
    if (marker && rect) {
      // Anchors are copied before the position, because an anchored position is measured from the
      // anchors.
      rect->anchorMin = marker->anchorMin;
      rect->anchorMax = marker->anchorMax;
      rect->SetAnchoredPosition(marker->anchoredPosition());
    }
  }
}
