#pragma once
// Add-on of a shelled walker: while its shell slides, the front of it hurts the hero. The star
// shield does not help against it.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

class Enemy;
class BrumoPlayerController;

class Snail final : public engine::Component {
 public:
  engine::LayerMask lmPlayer;
  engine::Vector3 snailStartDir;
  engine::Vector3 snailEndDir;
  engine::Handle<Enemy> enemy;
  engine::Handle<BrumoPlayerController> brumoPlayerController;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;
};
