/*
 * Builds a template path from the current level number, instantiates it under posMap and copies
 * the map kinds from its MapLevel into GameData. It works in Awake, so the level exists before
 * Start methods in the same scene load run.
 */
#include "world/LoadLevelObject.h"

#include <string>

#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "world/GameController.h"
#include "world/MapLevel.h"

std::string LoadLevelObject::Resource(int levelNumber, bool eventLevel) {
  // Level 12 gives "LevelObject/Level12", or "NoelLevel/Level12" as an event level.
  return (eventLevel ? "NoelLevel/Level" : "LevelObject/Level") + std::to_string(levelNumber);
}

void LoadLevelObject::Awake() {
  const std::string resource = Resource(GameData::level, !check && GameData::isNoel);
  engine::GameObject* copy = engine::Instantiate(engine::TemplateRef(resource), posMap.Get());
  if (copy) {
    copy->SetActive(true);
    level = copy;
    if (!check) {
      if (auto* map = copy->GetComponent<MapLevel>()) {
        GameData::typeMap = static_cast<int>(map->typeMap);
        GameData::typeUnderMap = static_cast<int>(map->mapHidden);
      } else {
        engine::Debug::LogError(resource + ": the level has no MapLevel on its root");
      }
    }
  }
  // Sent for a failed load too; the two map kinds are then the values GameData already held.
  engine::Trace::Event("level_loaded", {{"path", resource}, {"found", copy != nullptr},
                                        {"typeMap", GameData::typeMap}, {"typeUnderMap", GameData::typeUnderMap}});
  if (GameController* gc = GameController::Instance.Get()) gc->curLevel = GameData::level;
}
