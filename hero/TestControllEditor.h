#pragma once
// Owner of MoveCancel, the common stop of the hero, and the arrow-key control.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Rigidbody2D;
}
class BrumoPlayerController;
class PlayerAnimatiorController;

class TestControllEditor final : public engine::Component {
 public:
  engine::Handle<BrumoPlayerController> brumoControll;
  engine::Handle<PlayerAnimatiorController> animator;
  engine::Handle<engine::Rigidbody2D> rig2d;
  bool checkTestControll = false;

  void MoveCancel();
  void MoveLeft();
  void MoveRight();
  void Flip(int flip);
  // The editor's arrow-key drive. The game's keys press the on-screen buttons instead, so
  // nothing runs this pass; it stays for checking the hero without the interface.
  void ArrowKeys();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  void Take();
  void MoveSideways(float sign);
};
