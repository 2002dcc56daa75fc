#pragma once
// The level marker whose children are the revive points of the level. With the start and the
// check point they make the sorted revive list that GameData::GetClosestPos searches.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class LoadRevivalPos final : public engine::Component {
 public:
  static inline engine::Handle<LoadRevivalPos> Instance;

  engine::Handle<engine::Transform> finish;
  engine::Vector3 checkPoint;
  engine::Vector2 startPosition;
  float middleTrunk = 0.0f;

  // Appends the level's revive points to GameData::lstRevival and sorts it.
  void LoadPosRevive();
  // The environment number of the level's secret-area kind.
  static int CheckEnvironment();

  void Start() override;
};
