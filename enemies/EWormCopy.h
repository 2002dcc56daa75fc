#pragma once
// The worm dropped by the flying turtle. It falls with its enemy logic off, lands, and from then on
// walks as a classic enemy; the classic enemy leaves its physics layer alone while it carries this.
#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class BrumoPlayerController;
class Enemy;

class EWormCopy final : public engine::Component {
 public:
  // How far below its centre the worm looks for the ground it is about to land on.
  static constexpr float kGroundProbe = 0.8f;

  engine::Handle<engine::GameObject> gTurtle;
  engine::Handle<engine::GameObject> gTarget;
  bool isPool = false;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  // What a touch of the hero does while the worm is on its way down.
  void HurtCheck();

 private:
  engine::Handle<BrumoPlayerController> mpc;
  engine::LayerMask layer;
  engine::Handle<Enemy> enemy;
  engine::Handle<engine::Rigidbody2D> rb;
  engine::Handle<engine::BoxCollider2D> box;
  bool nearGround = false;
};
