#pragma once
// The level marker whose children are the revive points of the level.
#include "platform/engine/Component.h"

class LoadRevivalPos final : public engine::Component {
 public:
  static inline engine::Handle<LoadRevivalPos> Instance;

  // Appends the level's revive points to GameData::lstRevival and sorts it.
  void LoadPosRevive();

  void Start() override;
};
