#pragma once
// Sets up the bonus, hidden and brick blocks under it from their placeholder data.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class LoadBonusBlocks final : public engine::Component {
 public:
  enum class OBJECT_TYPE { BONUS = 0, HIDDEN = 1, DESTROYABLE = 2 };

  OBJECT_TYPE objType = OBJECT_TYPE::BONUS;

  void Fields(engine::FieldVisitor& f) override { f("objType", objType); }
  void Start() override;
};
