#pragma once
// One page (one world of 20 levels) of the world map. At creation it opens the next world when
// this one's last level is finished and enough stars are collected, then builds its buttons at
// the page's position markers (its first children, in button order).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}
class MapScroll;

class LevelLoadController final : public engine::Component {
 public:
  static constexpr const char* kButtonTemplate = "Prefabs/UI/LevelElement";

  int minLevel = 1;
  int maxLevel = 20;
  engine::Handle<engine::Transform> posSpawn;
  engine::Handle<MapScroll> map;
  engine::Handle<engine::Text> txtTotalStarUnlock;
  int totalStar = 0;
  int starUnlockMap = 0;

  // Opens the next world when its gate is met; true when it opened it now.
  bool CheckUnlockWorld();
  void BuildButtons();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
};
