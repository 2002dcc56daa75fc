#pragma once
// The level's train of three cars: the first time the hero touches its start zone it lines the
// cars up from the start marker toward the end marker and sets them off half a second later.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class TrapTrain;

class TrapTrainParent final : public engine::Component {
 public:
  engine::Handle<TrapTrain> train1, train2, train3;
  engine::Handle<engine::Transform> posStart, posEnd;
  engine::Vector3 direct;
  float minDistance = 0.0f;
  bool fristContactPlayer = false;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // Lines the cars up at the start, `minDistance` apart toward the end.
  void LineUp();
};
