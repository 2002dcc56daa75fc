#pragma once
// The score an enemy, item or power-up carries into the level score.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class ScoreObject final : public engine::Component {
 public:
  int score = 0;

  // Adds score to the level score.
  void SetScore();

  void Fields(engine::FieldVisitor& f) override { f("score", score); }
};
